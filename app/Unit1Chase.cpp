// Simulate/Start, Simulate/Stop and the chase tick.
#include "app/Unit1.h"

#include <QCheckBox>
#include <QLineEdit>

#include "app/BoardWidget.h"
#include "app/ImageCanvas.h"
#include "model/UserInterface.h"
#include "commands/Chase.h"

namespace {

// The tick's user: before its one modal call ("Mouse is Dead") the board
// shows what the tick has drawn so far, so the box opens over the redrawn
// board and not over the picture of the tick before.
class BoardShowingUi final : public UserInterface {
public:
    BoardShowingUi(UserInterface& ui, std::function<void()> showBoard) : ui_(ui), showBoard_(std::move(showBoard)) {}

    void SetStatusText(const std::string& text) override { ui_.SetStatusText(text); }
    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& defaultText) override
    {
        showBoard_();
        return ui_.InputBox(title, prompt, defaultText);
    }
    void ShowMessage(const std::string& text) override
    {
        showBoard_();
        ui_.ShowMessage(text);
    }
    bool Confirm(const std::string& text) override
    {
        showBoard_();
        return ui_.Confirm(text);
    }
    void Inform(const std::string& text) override
    {
        showBoard_();
        ui_.Inform(text);
    }
    void ShowError(const std::string& text) override
    {
        showBoard_();
        ui_.ShowError(text);
    }
    std::optional<std::string> OpenFileName() override
    {
        showBoard_();
        return ui_.OpenFileName();
    }
    std::optional<std::string> SaveFileName() override
    {
        showBoard_();
        return ui_.SaveFileName();
    }
    char DecimalSeparator() const override { return ui_.DecimalSeparator(); }

private:
    UserInterface& ui_;
    std::function<void()> showBoard_;
};

} // namespace

struct TForm1::ChaseState {};
void TForm1::ChaseStateDeleter::operator()(ChaseState* p) const { delete p; }

void TForm1::SetUpChase() {}

void TForm1::Go1Click()
{
    Guard([&] { ::StartChase(world_, Edit1->text().toStdString(), chaseTimer(), canvas()); });
}

void TForm1::Stop1Click()
{
    Guard([&] { ::StopChase(world_, chaseTimer(), canvas()); });
}

void TForm1::Timer1Timer()
{
    // A tick never runs inside another: one that comes while the "Mouse is
    // Dead" box of a tick is open is dropped.
    if (inTick_)
        return;
    inTick_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inTick_};

    Guard([&] {
        ChaseOptions options;
        options.SmartMouse = CheckBox1->isChecked();
        options.SmartCat = CheckBox2->isChecked();
        options.GreedCat = GreedC->isChecked();
        BoardShowingUi ui(this->ui(), [this] { ShowBoardChanges(); });
        ::ChaseTick(world_, options, ui, random(), chaseTimer(), canvas());
    });
}
