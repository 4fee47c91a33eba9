// File/Open and File/Save. The dialogs are the user interface's; reading,
// checking and the atomic write are the core's (model/MazeFile.h).
#include "app/Unit1.h"

#include "commands/FileCommands.h"
#include "model/MazeFile.h"

struct TForm1::FilesState {
    FileSystem& files = RealFileSystem();
};
void TForm1::FilesStateDeleter::operator()(FilesState* p) const { delete p; }

void TForm1::SetUpFiles()
{
    files_.reset(new FilesState);
}

void TForm1::Open1Click()
{
    Guard([&] { ::OpenMaze(world_, ui(), canvas(), files_->files); });
}

void TForm1::Save1Click()
{
    Guard([&] { ::SaveMaze(world_, ui(), canvas(), files_->files); });
}
