// Simulate/Start, Simulate/Stop and the chase tick.
#include "app/Unit1.h"

struct TForm1::ChaseState {};
void TForm1::ChaseStateDeleter::operator()(ChaseState* p) const { delete p; }

void TForm1::SetUpChase() {}
void TForm1::Go1Click() {}
void TForm1::Stop1Click() {}
void TForm1::Timer1Timer() {}
