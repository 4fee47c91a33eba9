// The table grid, Reset Q table, Without Stop and Q-Learn.
#include "app/Unit1.h"

struct TForm1::TablesState {};
void TForm1::TablesStateDeleter::operator()(TablesState* p) const { delete p; }

void TForm1::SetUpTables() {}
void TForm1::Button2Click() {}
void TForm1::Button3Click() {}
void TForm1::Button8Click() {}
void TForm1::Button6Click() {}
void TForm1::Button7Click() {}
void TForm1::Button5Click() {}
