#include "app/CompareLearnersWindow.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "app/LearnerSettingsPart.h"
#include "app/SaveNameDialog.h"
#include "app/SavedFile.h"
#include "charts/CompareChart.h"
#include "charts/ComparisonCsv.h"
#include "model/Errors.h"
#include "model/UserInterface.h"
#include "model/World.h"

namespace {

// The size of the saved pictures: the one mazora-compare draws.
constexpr int kPictureWidth = 1000;
constexpr int kPictureHeight = 620;
constexpr int kMaxSeeds = 10'000;

} // namespace

CompareLearnersWindow::CompareLearnersWindow(QWidget* owner, const World& world, const LearnerSettingsPart& learners,
                                             UserInterface& ui)
    : QWidget(owner, Qt::Window), world_(world), learners_(learners), ui_(ui)
{
    setObjectName("CompareLearners");
    setWindowTitle("Compare learners");
    resize(600, 520);
    // Escape closes the window, as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // The learners and the runs of the last comparison started, remembered
    // between starts; at first Q-learning against Dyna-Q, 10 runs each.
    const QSettings stored;
    const QStringList chosen = stored.value("Compare/learners", QStringList{"q", "dyna-q"}).toStringList();
    auto* layout = new QVBoxLayout(this);
    auto* choice = new QGridLayout;
    int column = 0;
    for (const LearnerKind kind : LearnerSettingsPart::Kinds) {
        auto* box = new QCheckBox(LearnerTitle(kind), this);
        box->setObjectName(QString("Compare_") + LearnerName(kind));
        box->setChecked(chosen.contains(LearnerName(kind)));
        choice->addWidget(box, column / 3, column % 3);
        boxes_.push_back(box);
        ++column;
    }
    layout->addLayout(choice);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Runs of each (seeds 1..K)", this));
    seeds_ = new QSpinBox(this);
    seeds_->setObjectName("SeedsBox");
    seeds_->setRange(1, kMaxSeeds);
    seeds_->setValue(std::clamp(stored.value("Compare/seeds", 10).toInt(), 1, kMaxSeeds));
    row->addWidget(seeds_);
    // Return in the runs box compares, as Return in a dialog's field presses
    // its button; the box shows the number it compares with first.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), seeds_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut),
                &QShortcut::activated, this, [this] {
                    seeds_->interpretText();
                    Compare();
                });
    compare_ = new QPushButton("Compare", this);
    compare_->setObjectName("CompareButton");
    row->addWidget(compare_);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("CancelCompare");
    row->addWidget(cancel_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("CompareProgress");
    progress_->setRange(0, 1);
    progress_->setValue(0);
    row->addWidget(progress_, 1);
    layout->addLayout(row);

    status_ = new QLabel("Choose the learners and press Compare. Each learner trains with its settings on the "
                         "Learner page, from the maze's cat and mouse; the cat's table is not changed.",
                         this);
    status_->setObjectName("CompareStatus");
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    layout->addWidget(status_);

    view_ = new QChartView(this);
    view_->setObjectName("CompareView");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->chart()->setTitle("Mean steps per episode");
    layout->addWidget(view_, 1);

    auto* saves = new QHBoxLayout;
    saves->addStretch(1);
    savePng_ = new QPushButton("Save PNG...", this);
    savePng_->setObjectName("SaveComparePng");
    saveSvg_ = new QPushButton("Save SVG...", this);
    saveSvg_->setObjectName("SaveCompareSvg");
    saveCsv_ = new QPushButton("Save CSV...", this);
    saveCsv_->setObjectName("SaveCompareCsv");
    for (QPushButton* button : {savePng_, saveSvg_, saveCsv_})
        saves->addWidget(button);
    layout->addLayout(saves);

    poll_ = new QTimer(this);
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, &CompareLearnersWindow::Poll);
    connect(compare_, &QPushButton::clicked, this, &CompareLearnersWindow::Compare);
    connect(cancel_, &QPushButton::clicked, this, &CompareLearnersWindow::Cancel);
    connect(savePng_, &QPushButton::clicked, this,
            [this] { AskAndSave("PNG pictures (*.png)", "comparison.png", &CompareLearnersWindow::SavePng); });
    connect(saveSvg_, &QPushButton::clicked, this,
            [this] { AskAndSave("SVG pictures (*.svg)", "comparison.svg", &CompareLearnersWindow::SaveSvg); });
    connect(saveCsv_, &QPushButton::clicked, this,
            [this] { AskAndSave("CSV files (*.csv)", "comparison.csv", &CompareLearnersWindow::SaveCsv); });
    EnableControls(true);
}

CompareLearnersWindow::~CompareLearnersWindow()
{
    // The worker reads this object's copy of the world: it ends first.
    cancelWork_ = true;
    if (worker_.joinable())
        worker_.join();
}

QCheckBox* CompareLearnersWindow::learnerBox(LearnerKind kind) const
{
    for (std::size_t i = 0; i < LearnerSettingsPart::Kinds.size(); ++i)
        if (LearnerSettingsPart::Kinds[i] == kind)
            return boxes_[i];
    return nullptr;
}

void CompareLearnersWindow::EnableControls(bool idle)
{
    // The key that started or ended the work finds the button that undoes
    // it under the focus: a disabled focus would leave it on nothing.
    QWidget* const focus = focusWidget();
    const bool focusGoes = focus && (idle ? focus == cancel_
                                          : (focus == compare_ || focus == seeds_ || focus->parentWidget() == seeds_ ||
                                             std::find(boxes_.begin(), boxes_.end(), focus) != boxes_.end()));
    QPushButton* const next = idle ? compare_ : cancel_;
    next->setEnabled(true);
    if (focusGoes)
        next->setFocus();
    for (QCheckBox* box : boxes_)
        box->setEnabled(idle);
    seeds_->setEnabled(idle);
    compare_->setEnabled(idle);
    cancel_->setEnabled(!idle);
    for (QPushButton* button : {savePng_, saveSvg_, saveCsv_})
        button->setEnabled(idle && result_.has_value());
}

void CompareLearnersWindow::Compare()
{
    if (Running())
        return;
    running_.clear();
    runningNames_.clear();
    for (std::size_t i = 0; i < LearnerSettingsPart::Kinds.size(); ++i)
        if (boxes_[i]->isChecked()) {
            running_.push_back(learners_.SettingsOf(LearnerSettingsPart::Kinds[i]));
            runningNames_ << QString::fromStdString(FormatLearnerSpec(running_.back()));
        }
    if (running_.empty()) {
        ui_.ShowMessage("Choose at least one learner to compare.");
        return;
    }
    for (const LearnerSettings& s : running_)
        if (const std::optional<std::string> wrong = CheckSettings(s)) {
            ui_.ShowMessage(std::string(LearnerTitle(s.kind)) + ": " + *wrong);
            return;
        }
    const int seeds = seeds_->value();
    if (const std::optional<std::string> tooLarge = ComparisonTooLarge(running_, seeds)) {
        ui_.ShowMessage(*tooLarge);
        return;
    }
    QStringList chosen;
    for (const LearnerSettings& s : running_)
        chosen << LearnerName(s.kind);
    QSettings stored;
    stored.setValue("Compare/learners", chosen);
    stored.setValue("Compare/seeds", seeds);
    snapshot_ = std::make_unique<World>(world_);
    runsDone_ = 0;
    cancelWork_ = false;
    workDone_ = false;
    workResult_ = {};
    progress_->setRange(0, int(running_.size()) * seeds);
    progress_->setValue(0);
    status_->setText(QString("Comparing %1 learners, %2 runs each...").arg(running_.size()).arg(seeds));
    EnableControls(false);
    worker_ = std::thread([this, seeds] {
        workResult_ = CompareLearners(*snapshot_, running_, seeds, 0, &runsDone_, &cancelWork_, "Compare");
        workDone_.store(true, std::memory_order_release);
    });
    poll_->start();
}

void CompareLearnersWindow::Cancel()
{
    if (Running())
        cancelWork_ = true;
}

void CompareLearnersWindow::Poll()
{
    progress_->setValue(runsDone_.load());
    if (workDone_.load(std::memory_order_acquire))
        Finish();
}

void CompareLearnersWindow::Finish()
{
    poll_->stop();
    worker_.join();
    snapshot_.reset();
    const bool cancelled = cancelWork_.load();
    if (cancelled) {
        status_->setText("Comparison cancelled; the last chart stays.");
    } else if (!workResult_.comparison) {
        status_->setText("Nothing compared.");
        ui_.ShowMessage(ErrorBoxText(workResult_.error));
    } else {
        result_ = std::move(workResult_.comparison);
        names_ = runningNames_;
        exportChart_ = std::make_unique<CompareChart>(*result_, names_);
        CompareChart shown(*result_, names_);
        QChart* old = view_->chart();
        view_->setChart(shown.Release());
        delete old;
        status_->setText(
            QString("%1 runs of each learner; shortest way %2 steps.").arg(seeds_->value()).arg(result_->shortest));
    }
    workResult_ = {};
    EnableControls(true);
    emit comparisonEnded();
}

std::optional<QString> CompareLearnersWindow::SavePng(const QString& path) const { return SavePicture(path, false); }

std::optional<QString> CompareLearnersWindow::SaveSvg(const QString& path) const { return SavePicture(path, true); }

std::optional<QString> CompareLearnersWindow::SavePicture(const QString& path, bool svg) const
{
    if (!exportChart_)
        return QString("There is no comparison to save yet.");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(kPictureWidth, kPictureHeight));
        generator.setViewBox(QRect(0, 0, kPictureWidth, kPictureHeight));
        generator.setTitle("Compare learners");
        QPainter painter(&generator);
        exportChart_->Paint(painter, kPictureWidth, kPictureHeight);
    } else if (!exportChart_->Render(kPictureWidth, kPictureHeight).save(&buffer, "PNG")) {
        return QString("Could not write %1: the chart could not be drawn.").arg(path);
    }
    return SaveWholeFile(path, bytes);
}

std::optional<QString> CompareLearnersWindow::SaveCsv(const QString& path) const
{
    if (!result_)
        return QString("There is no comparison to save yet.");
    return SaveWholeFile(path, ComparisonCsv(*result_, names_));
}

void CompareLearnersWindow::AskAndSave(const QString& filter, const QString& name,
                                       std::optional<QString> (CompareLearnersWindow::*save)(const QString&) const)
{
    const QString path = AskSaveName(this, "Save comparison", name, filter + ";;All files (*)");
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = (this->*save)(path))
        QMessageBox::warning(this, "Compare learners", *failure);
}

void CompareLearnersWindow::closeEvent(QCloseEvent* event)
{
    // A comparison nobody sees is not worth the cores it takes.
    Cancel();
    event->accept();
}
