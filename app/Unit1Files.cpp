// File/Open and File/Save.
#include "app/Unit1.h"

struct TForm1::FilesState {};
void TForm1::FilesStateDeleter::operator()(FilesState* p) const { delete p; }

void TForm1::SetUpFiles() {}
void TForm1::Open1Click() {}
void TForm1::Save1Click() {}
