// File/New, Build/Clear and placing walls and robots.
#include "app/Unit1.h"

struct TForm1::BuildState {};
void TForm1::BuildStateDeleter::operator()(BuildState* p) const { delete p; }

void TForm1::SetUpBuild() {}
void TForm1::New1Click() {}
void TForm1::Clear1Click() {}
void TForm1::Wall1Click() {}
void TForm1::Corridor1Click() {}
void TForm1::Robot21Click() {}
void TForm1::End1Click() {}
void TForm1::FormClick(int, int) {}
