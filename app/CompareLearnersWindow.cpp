// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CompareLearnersWindow.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

#include "app/LearnerSettingsPart.h"
#include "app/SaveNameDialog.h"
#include "app/SavedFile.h"
#include "app/Translations.h"
#include "charts/CompareChart.h"
#include "charts/ComparisonCsv.h"
#include "charts/StudyChart.h"
#include "charts/StudyCsv.h"
#include "learn/ParameterSweep.h"
#include "learn/SharedSettings.h"
#include "model/Errors.h"
#include "model/UserInterface.h"
#include "model/World.h"

namespace {

// The size of the saved pictures: the one mazora-compare draws.
constexpr int kPictureWidth = 1000;
constexpr int kPictureHeight = 620;
// Seed numbers above this are out of reach in the runs box, and a remembered count is clamped to
// the same limit when the window opens.
constexpr int kMaxSeeds = 10'000;
constexpr int kMaxSmooth = 1'000'000;
// Height in pixels that the constructor adds to the layout's minimum height, so the chart has this
// much beyond what the other rows squeeze it to.
constexpr int kChartRoom = 330;
// How often the progress of a study is looked at while it works.
constexpr int kStudyProgressMs = 100;

QString Q(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// Every widget gets this window or one of its children as parent, so Qt deletes them and the raw
// pointers need no cleanup. The widgets are filled first, their signals connected near the end,
// and ShowSettings and EnableControls run last, because those two touch almost every control made
// here.
CompareLearnersWindow::CompareLearnersWindow(QWidget* owner, const World& world, const LearnerSettingsPart& learners,
                                             UserInterface& ui)
    : QWidget(owner, Qt::Window), world_(world), learners_(learners), ui_(ui)
{
    setObjectName("CompareLearners");
    setWindowTitle(tr("Compare learners"));
    resize(660, 600);
    // Escape closes the window, as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // The learners and the runs of the last comparison started, remembered
    // between starts; at first Q-learning against Dyna-Q, 10 runs each.
    const QSettings stored;
    // The default pair is used only while nothing is stored. The list holds LearnerName texts, and
    // a stored name that matches no kind simply ticks no box.
    const QStringList chosen = stored.value("Compare/learners", QStringList{"q", "dyna-q"}).toStringList();
    auto* layout = new QVBoxLayout(this);
    auto* how = new QHBoxLayout;
    how->addWidget(new QLabel(tr("Settings"), this));
    settingsChoice_ = new QComboBox(this);
    settingsChoice_->setObjectName("CompareSettingsChoice");
    settingsChoice_->addItem(tr("Shared settings of the Learner page"));
    settingsChoice_->addItem(tr("Each learner's remembered settings"));
    how->addWidget(settingsChoice_, 1);
    layout->addLayout(how);
    settingsText_ = new QLabel(this);
    settingsText_->setObjectName("CompareSettingsUsed");
    settingsText_->setTextFormat(Qt::PlainText);
    settingsText_->setWordWrap(true);
    layout->addWidget(settingsText_);

    // Two learners a row: each box, and beside it the keys that are its own.
    auto* choice = new QGridLayout;
    int place = 0;
    // boxes_ and ownKeys_ are filled in the order of Kinds, so one index means the same learner in
    // all three; ChosenSettings keeps that order too, and Compare and ShowSettings rely on it. The
    // grid has four columns, a box and its text twice: place 3 gives row 1, with the box in column
    // 2 and the text in column 3.
    for (const LearnerKind kind : LearnerSettingsPart::Kinds) {
        auto* box = new QCheckBox(TranslatedCoreText(LearnerTitle(kind)), this);
        box->setObjectName(QString("Compare_") + LearnerName(kind));
        box->setChecked(chosen.contains(LearnerName(kind)));
        auto* own = new QLabel(this);
        own->setObjectName(QString("CompareOwn_") + LearnerName(kind));
        own->setTextFormat(Qt::PlainText);
        own->setEnabled(false); // drawn as the quieter text beside the box
        choice->addWidget(box, place / 2, 2 * (place % 2));
        choice->addWidget(own, place / 2, 2 * (place % 2) + 1);
        boxes_.push_back(box);
        ownKeys_.push_back(own);
        ++place;
    }
    choice->setColumnStretch(1, 1);
    choice->setColumnStretch(3, 1);
    layout->addLayout(choice);

    studyPart_ = new CompareStudyPart(this);
    layout->addWidget(studyPart_);
    studyProgress_ = new QTimer(this);
    studyProgress_->setInterval(kStudyProgressMs);
    connect(studyProgress_, &QTimer::timeout, this, &CompareLearnersWindow::ShowProgress);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Runs of each (seeds 1..K)"), this));
    seeds_ = new QSpinBox(this);
    seeds_->setObjectName("SeedsBox");
    seeds_->setRange(1, kMaxSeeds);
    // A stored value that is not a number reads as 0 and becomes 1, so there is at least one run.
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
    compare_ = new QPushButton(tr("Compare"), this);
    compare_->setObjectName("CompareButton");
    row->addWidget(compare_);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName("CancelCompare");
    row->addWidget(cancel_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("CompareProgress");
    // A range of 0 to 0 would make Qt draw a moving busy bar; 0 to 1 at value 0 shows an empty one
    // until the first start.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    row->addWidget(progress_, 1);
    layout->addLayout(row);

    status_ = new QLabel(tr("Choose the learners and press Compare. Each learner trains from the maze's cat and mouse "
                            "under the settings above; the cat's table is not changed."),
                         this);
    status_->setObjectName("CompareStatus");
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    layout->addWidget(status_);

    // The row is a widget of its own, not just a layout, so that ShowChart can hide it as a whole
    // while a study is shown.
    showRow_ = new QWidget(this);
    auto* shown = new QHBoxLayout(showRow_);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->addWidget(new QLabel(tr("Show"), this));
    metric_ = new QComboBox(this);
    metric_->setObjectName("CompareMetric");
    // The order of these two entries matters: RewardChosen takes index 1 to mean the reward.
    metric_->addItem(tr("Steps per episode"));
    metric_->addItem(tr("Reward per episode"));
    shown->addWidget(metric_);
    shown->addWidget(new QLabel(tr("Smoothing window (episodes)"), this));
    smooth_ = new QSpinBox(this);
    smooth_->setObjectName("CompareSmooth");
    smooth_->setRange(1, kMaxSmooth);
    smooth_->setValue(1);
    shown->addWidget(smooth_);
    shown->addStretch(1);
    layout->addWidget(showRow_);

    view_ = new QChartView(this);
    view_->setObjectName("CompareView");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->chart()->setTitle(tr("Mean steps per episode"));
    layout->addWidget(view_, 1);

    auto* saves = new QHBoxLayout;
    saves->addStretch(1);
    savePng_ = new QPushButton(tr("Save PNG..."), this);
    savePng_->setObjectName("SaveComparePng");
    saveSvg_ = new QPushButton(tr("Save SVG..."), this);
    saveSvg_->setObjectName("SaveCompareSvg");
    saveCsv_ = new QPushButton(tr("Save CSV..."), this);
    saveCsv_->setObjectName("SaveCompareCsv");
    for (QPushButton* button : {savePng_, saveSvg_, saveCsv_})
        saves->addWidget(button);
    layout->addLayout(saves);

    // The view's scene answers a tooltip event by hiding every tooltip its
    // items do not have; the legend entry under the pointer has one.
    view_->viewport()->installEventFilter(this);
    // Connected only now, since adding the first entry to a combo box already changes its index
    // from -1 to 0, and the slots would then have reached labels and a chart view that did not
    // exist yet.
    connect(settingsChoice_, &QComboBox::currentIndexChanged, this, &CompareLearnersWindow::ShowSettings);
    connect(&learners_, &LearnerSettingsPart::changed, this, &CompareLearnersWindow::ShowSettings);
    connect(metric_, &QComboBox::currentIndexChanged, this, &CompareLearnersWindow::ShowChart);
    connect(smooth_, &QSpinBox::valueChanged, this, &CompareLearnersWindow::ShowChart);
    connect(compare_, &QPushButton::clicked, this, &CompareLearnersWindow::Compare);
    connect(cancel_, &QPushButton::clicked, this, &CompareLearnersWindow::Cancel);
    connect(savePng_, &QPushButton::clicked, this,
            [this] { AskAndSave(tr("PNG pictures (*.png)"), "comparison.png", &CompareLearnersWindow::SavePng); });
    connect(saveSvg_, &QPushButton::clicked, this,
            [this] { AskAndSave(tr("SVG pictures (*.svg)"), "comparison.svg", &CompareLearnersWindow::SaveSvg); });
    connect(saveCsv_, &QPushButton::clicked, this,
            [this] { AskAndSave(tr("CSV files (*.csv)"), "comparison.csv", &CompareLearnersWindow::SaveCsv); });
    // No signal has announced the first settings, so they are shown by hand. The call after it
    // puts the buttons into their idle state: Compare enabled, Cancel disabled, and the three save
    // buttons disabled until there is a result.
    ShowSettings();
    EnableControls(true);
    // Tall enough, whatever the rows of learners take, that after a
    // comparison (its status three lines long) the chart keeps the room for
    // its axes' titles and labels: with less it cuts them short to "...".
    resize(width(), std::max(height(), minimumSizeHint().height() + kChartRoom));
}

CompareLearnersWindow::~CompareLearnersWindow()
{
    // The worker reads this object's copy of the world: it ends first.
    cancelWork_ = true;
    // Destroying a std::thread that is still joinable ends the program, so the join is needed even
    // when the worker has already run to its end and its Finish call is still waiting in the
    // queue.
    if (worker_.joinable())
        worker_.join();
}

// Finds the box by the kind's position in Kinds; a kind that is not listed there gives nullptr, so
// callers must be ready for it.
QCheckBox* CompareLearnersWindow::learnerBox(LearnerKind kind) const
{
    for (std::size_t i = 0; i < LearnerSettingsPart::Kinds.size(); ++i)
        if (LearnerSettingsPart::Kinds[i] == kind)
            return boxes_[i];
    return nullptr;
}

QLabel* CompareLearnersWindow::ownKeysText(LearnerKind kind) const
{
    for (std::size_t i = 0; i < LearnerSettingsPart::Kinds.size(); ++i)
        if (LearnerSettingsPart::Kinds[i] == kind)
            return ownKeys_[i];
    return nullptr;
}

bool CompareLearnersWindow::RewardChosen() const { return metric_->currentIndex() == 1; }

// Returns one entry for every kind, ticked or not, in the order of Kinds; Compare picks out the
// ticked ones by index. Under the shared choice each learner's own settings are combined with
// those of the Learner page's current learner, otherwise they are taken as remembered.
std::vector<LearnerSettings> CompareLearnersWindow::ChosenSettings() const
{
    const bool shared = settingsChoice_->currentIndex() == 0;
    const LearnerSettings common = learners_.Current();
    std::vector<LearnerSettings> out;
    out.reserve(LearnerSettingsPart::Kinds.size());
    for (const LearnerKind kind : LearnerSettingsPart::Kinds)
        out.push_back(shared ? UnderSharedSettings(learners_.SettingsOf(kind), common) : learners_.SettingsOf(kind));
    return out;
}

// Runs again whenever the choice or the Learner page changes, even while a comparison works. That
// is why Compare and StartStudy keep a copy of this text in runningSettings_: the status of a
// finished run must name the settings it was made under, not the ones shown by then.
void CompareLearnersWindow::ShowSettings()
{
    const std::vector<LearnerSettings> settings = ChosenSettings();
    const bool shared = settingsChoice_->currentIndex() == 0;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const std::string own = OwnSettingsText(settings[i]);
        ownKeys_[i]->setText(shared ? (own.empty() ? QString() : tr("its own: %1").arg(Q(own)))
                                    : Q(FormatLearnerSpec(settings[i])));
        boxes_[i]->setToolTip(Q(FullLearnerSpec(settings[i])));
    }
    const LearnerSettings common = learners_.Current();
    settingsText_->setText(shared
                               ? tr("Every learner: %1 (from the Learner page, %2).")
                                     .arg(Q(SharedSettingsText(common)), TranslatedCoreText(LearnerTitle(common.kind)))
                               : tr("Each learner with its own settings on the Learner page."));
}

void CompareLearnersWindow::EnableControls(bool idle)
{
    // The key that started or ended the work finds the button that undoes
    // it under the focus: a disabled focus would leave it on nothing.
    QWidget* const focus = focusWidget();
    // The focus moves only if it sits on a control that is about to be disabled. For the runs box
    // the parent is checked as well, because the keyboard focus can be on the line edit inside the
    // spin box. If the user has gone elsewhere, the focus is left alone.
    const bool focusGoes = focus && (idle ? focus == cancel_
                                          : (focus == compare_ || focus == seeds_ || focus->parentWidget() == seeds_ ||
                                             std::find(boxes_.begin(), boxes_.end(), focus) != boxes_.end()));
    QPushButton* const next = idle ? compare_ : cancel_;
    // Enabled before the rest is switched, since a disabled widget does not take the focus, and
    // the focus has to move before its present holder is disabled.
    next->setEnabled(true);
    if (focusGoes)
        next->setFocus();
    for (QCheckBox* box : boxes_)
        box->setEnabled(idle);
    settingsChoice_->setEnabled(idle);
    studyPart_->setEnabled(idle);
    seeds_->setEnabled(idle);
    compare_->setEnabled(idle);
    cancel_->setEnabled(!idle);
    // Saving needs a finished result of either sort. One that was there before a cancelled or
    // failed run is kept, so the buttons come back for it.
    for (QPushButton* button : {savePng_, saveSvg_, saveCsv_})
        button->setEnabled(idle && (result_.has_value() || study_.has_value()));
}

// Gathers the ticked learners, refuses with a message whatever cannot run, then either hands over
// to StartStudy or starts the worker for the curves. Settings are stored and the controls switched
// only after all checks have passed, so a refusal leaves the shown chart, its names and the
// remembered choice as they were.
void CompareLearnersWindow::Compare()
{
    // A worker that is not yet joined may still read running_, and assigning a new thread over a
    // joinable one would end the program. The disabled button alone does not cover this, as
    // Compare is also a public slot.
    if (Running())
        return;
    running_.clear();
    runningNames_.clear();
    const std::vector<LearnerSettings> settings = ChosenSettings();
    for (std::size_t i = 0; i < LearnerSettingsPart::Kinds.size(); ++i)
        if (boxes_[i]->isChecked()) {
            running_.push_back(settings[i]);
            runningNames_ << QString::fromStdString(FormatLearnerSpec(running_.back()));
        }
    if (running_.empty()) {
        ui_.ShowMessage(tr("Choose at least one learner to compare.").toStdString());
        return;
    }
    for (const LearnerSettings& s : running_)
        if (const std::optional<std::string> wrong = CheckSettings(s)) {
            ui_.ShowMessage((TranslatedCoreText(LearnerTitle(s.kind)) + ": " + Q(*wrong)).toStdString());
            return;
        }
    // The checks above hold for curves and studies alike; from here a study goes its own way, with
    // its own size limit and its own worker.
    if (studyPart_->Chosen() != CompareStudy::Curves) {
        const StudyChoice choice = studyPart_->Read();
        if (!choice.error.empty()) {
            ui_.ShowMessage(choice.error);
            return;
        }
        StartStudy(choice);
        return;
    }
    const int seeds = seeds_->value();
    if (const std::optional<ComposedText> tooLarge = ComparisonTooLargeText(running_, seeds)) {
        ui_.ShowComposedMessage(*tooLarge);
        return;
    }
    QStringList chosen;
    for (const LearnerSettings& s : running_)
        chosen << LearnerName(s.kind);
    QSettings stored;
    stored.setValue("Compare/learners", chosen);
    stored.setValue("Compare/seeds", seeds);
    // The worker gets its own copy, so later changes to the open world neither race with it nor
    // alter the runs. The copy must live until the worker is joined; Finish releases it after
    // that.
    snapshot_ = std::make_unique<World>(world_);
    runsDone_ = 0;
    // The flags and the counter are reset before the thread exists. A cancelWork_ left over from
    // the last run would stop this one at once, and a leftover workDone_ would let Finish take a
    // result that is not there yet.
    cancelWork_ = false;
    workDone_ = false;
    workResult_ = {};
    // One unit for each run: 2 learners with 10 seeds give a range of 0 to 20, which runsDone_
    // counts up to.
    progress_->setRange(0, int(running_.size()) * seeds);
    progress_->setValue(0);
    // An empty runningStudy_ is how Finish tells curves from a study.
    runningStudy_.reset();
    runningSettings_ = settingsText_->text();
    status_->setText(tr("Comparing %1 learners, %2 runs each...").arg(running_.size()).arg(seeds));
    EnableControls(false);
    // The worker tells this window of each run and of the end by queued
    // calls, which run here on the window's thread; the destructor joins the
    // worker before the calls' target goes.
    worker_ = std::thread([this, seeds] {
        // The worker touches no widget: the number of seeds is captured by value, and everything
        // else it uses is the snapshot, running_, which stays unchanged until the join, and the
        // atomics.
        workResult_ = CompareLearners(*snapshot_, running_, seeds, 0, &runsDone_, &cancelWork_, "Compare", [this] {
            QMetaObject::invokeMethod(this, &CompareLearnersWindow::ShowProgress, Qt::QueuedConnection);
        });
        // The result is written before this release store, and Finish reads the flag with acquire,
        // so it sees the whole result. The store must also come before the queued call: if Finish
        // ran first and found the flag unset, it would return, and no second call would follow to
        // join the worker.
        workDone_.store(true, std::memory_order_release);
        QMetaObject::invokeMethod(this, &CompareLearnersWindow::Finish, Qt::QueuedConnection);
    });
}

// Only raises the flag and does not wait. The controls stay in their working state until the
// worker has returned and Finish has run.
void CompareLearnersWindow::Cancel()
{
    if (Running())
        cancelWork_ = true;
}

// Reads the counter when it runs and not when it was queued, so late calls show the newest number.
// Calls still queued after Finish are dropped by the check, as the thread is no longer joinable.
void CompareLearnersWindow::ShowProgress()
{
    if (Running())
        progress_->setValue(runsDone_.load());
}

// Runs on the window's thread once the worker has posted its end. It joins the worker, then either
// takes the new result or keeps the old one, and enables the controls again.
void CompareLearnersWindow::Finish()
{
    if (!worker_.joinable() || !workDone_.load(std::memory_order_acquire))
        return;
    // This also makes Running() false. From here on the worker's results and running_ belong to
    // this thread alone.
    worker_.join();
    progress_->setValue(runsDone_.load());
    snapshot_.reset();
    if (runningStudy_) {
        FinishStudy();
        return;
    }
    // The flag decides, not the result: if Cancel was pressed after the last run but before this
    // call, the finished comparison is still thrown away and the earlier chart stays.
    const bool cancelled = cancelWork_.load();
    if (cancelled) {
        status_->setText(tr("Comparison cancelled; the last chart stays."));
    } else if (!workResult_.comparison) {
        status_->setText(tr("Nothing compared."));
        ui_.ShowMessage(ErrorBoxText(workResult_.error));
    } else {
        // Only one of result_ and study_ is set at a time. The study has to go before ShowChart,
        // which looks at study_ first, and the names must be taken before it too, because the
        // chart is drawn with them.
        result_ = std::move(workResult_.comparison);
        study_.reset();
        TakeNames();
        ShowChart();
    }
    workResult_ = {};
    EnableControls(true);
    emit comparisonEnded();
}

// Copies the names and settings of the runs in hand to those of the shown result. names_, legend_
// and fullSpecs_ all follow the order of running_, so one index stands for the same learner in
// each.
void CompareLearnersWindow::TakeNames()
{
    names_ = runningNames_;
    std::vector<std::string> specs;
    for (const QString& name : names_)
        specs.push_back(name.toStdString());
    legend_.clear();
    fullSpecs_.clear();
    for (const std::string& name : ShortLearnerNames(running_, specs))
        legend_ << Q(name);
    for (const LearnerSettings& s : running_)
        fullSpecs_ << Q(FullLearnerSpec(s));
    resultSettings_ = runningSettings_;
    // The runs box is still disabled here, so it holds the number the runs were made with; this
    // must stay ahead of EnableControls(true).
    resultSeeds_ = seeds_->value();
}

// Called by Compare with learners already chosen and checked. It works out a sweep's settings and
// the size of the work in local variables first, so a refusal on the way changes no state of a
// study and starts nothing.
void CompareLearnersWindow::StartStudy(const StudyChoice& choice)
{
    const int seeds = seeds_->value();
    std::vector<std::vector<LearnerSettings>> grid;
    // Counted in 64 bits, so the product can be checked before it is narrowed for the progress
    // bar. With 2 learners, 10 seeds and 5 swept values, runs goes from 20 to 100. For a sweep
    // points stays 1; only the cumulative reward sets it.
    std::int64_t runs = std::int64_t(running_.size()) * seeds;
    std::int64_t points = 1;
    if (choice.study == CompareStudy::Sweep) {
        // Each learner at each value, as its text with KEY=VALUE reads.
        for (const LearnerSettings& s : running_) {
            std::vector<LearnerSettings> row;
            for (const std::string& value : choice.sweep.values) {
                // Each value is put into the learner's full text and parsed again, so a value the
                // learner does not accept is found here, before any run, and reported with the
                // learner and the KEY=VALUE at fault.
                const ParsedLearner parsed = SweptLearner(FullLearnerSpec(s), choice.sweep.key, value);
                if (!parsed.settings) {
                    ui_.ShowMessage((TranslatedCoreText(LearnerTitle(s.kind)) + ", " +
                                     Q(choice.sweep.key + "=" + value) + ": " + Q(parsed.error))
                                        .toStdString());
                    return;
                }
                row.push_back(*parsed.settings);
            }
            grid.push_back(std::move(row));
        }
        runs *= std::int64_t(choice.sweep.values.size());
    } else {
        points = CumulativePoints(choice.steps, DefaultPointSpacing(choice.steps));
    }
    // Refused before any work, as mazora-compare refuses it.
    if (const std::optional<std::string> tooLarge = StudyTooLarge(runs, points)) {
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
    studyWork_ = {};
    // Kept as a member because the worker reads the choice after this function has returned, when
    // the caller's object is gone.
    runningStudy_ = choice;
    runningGrid_ = std::move(grid);
    progress_->setRange(0, int(runs));
    progress_->setValue(0);
    runningSettings_ = settingsText_->text();
    status_->setText(choice.study == CompareStudy::Sweep
                         ? tr("Sweeping %1 over %2 values: %3 learners, %4 runs each...")
                               .arg(Q(choice.sweep.key))
                               .arg(choice.sweep.values.size())
                               .arg(running_.size())
                               .arg(seeds)
                         : tr("Cumulative reward over %1 steps: %2 learners, %3 runs each...")
                               .arg(choice.steps)
                               .arg(running_.size())
                               .arg(seeds));
    EnableControls(false);
    // The study functions are given the counter but no callback for each run, so a timer polls the
    // counter through ShowProgress until FinishStudy stops it.
    studyProgress_->start();
    // As a comparison's: the end comes back by a queued call.
    worker_ = std::thread([this, seeds] {
        // The reference stays good for the whole run, since runningStudy_ is reset only after the
        // worker has been joined.
        const StudyChoice& study = *runningStudy_;
        studyWork_ = study.study == CompareStudy::Sweep
                         ? CompareSweep(*snapshot_, runningGrid_, seeds, study.measure, 0, &runsDone_, &cancelWork_,
                                        study.window)
                         : CompareCumulativeReward(*snapshot_, running_, seeds, study.steps,
                                                   DefaultPointSpacing(study.steps), 0, &runsDone_, &cancelWork_);
        workDone_.store(true, std::memory_order_release);
        QMetaObject::invokeMethod(this, &CompareLearnersWindow::Finish, Qt::QueuedConnection);
    });
}

// Called from Finish after the join, so the study's results can be moved without locking. A
// cancelled or failed study leaves the shown chart and its data untouched.
void CompareLearnersWindow::FinishStudy()
{
    studyProgress_->stop();
    if (cancelWork_.load()) {
        status_->setText(tr("Comparison cancelled; the last chart stays."));
    } else if (!studyWork_.error.empty()) {
        status_->setText(tr("Nothing compared."));
        ui_.ShowMessage(ErrorBoxText(studyWork_.error));
    } else {
        // The result, the choice behind it and its grid are taken together, as the status text,
        // the saved picture and the CSV read them side by side. All of them must be in place
        // before ShowChart.
        study_ = std::move(studyWork_);
        studyChoice_ = *runningStudy_;
        studyGrid_ = std::move(runningGrid_);
        result_.reset();
        // Drops the picture of the earlier curves, which no longer matches what the window shows.
        exportChart_.reset();
        TakeNames();
        ShowChart();
    }
    runningStudy_.reset();
    runningGrid_.clear();
    studyWork_ = {};
    EnableControls(true);
    emit comparisonEnded();
}

// Used both for the chart on the screen and for the saved picture, so the two carry the same
// titles. For the cumulative reward the list of values stays empty; for a sweep it holds the
// values as texts, in the order they were swept.
StudyChartTexts CompareLearnersWindow::StudyTexts() const
{
    StudyChartTexts texts;
    if (studyChoice_.study != CompareStudy::Sweep) {
        texts.title = tr("Cumulative reward: mean of the runs, with its 95 % interval");
        texts.xTitle = tr("Training step");
        texts.yTitle = tr("Sum of the rewards since the run's start");
        return texts;
    }
    const QString key = Q(studyChoice_.sweep.key);
    const bool reward = studyChoice_.measure == SweepMeasure::Reward;
    texts.title = reward ? tr("Reward per episode against %1: mean of the runs, with its 95 % interval").arg(key)
                         : tr("Steps per episode against %1: mean of the runs, with its 95 % interval").arg(key);
    texts.xTitle = key;
    texts.yTitle = reward ? tr("Mean reward per episode of a run") : tr("Mean steps per episode of a run");
    for (const std::string& value : studyChoice_.sweep.values)
        texts.values << Q(value);
    return texts;
}

void CompareLearnersWindow::ShowStudyChart()
{
    QChart* chart = NewStudyChart(*study_, legend_, StudyTexts());
    AddLegendTips(chart);
    // setChart hands the previous chart back to the caller, so it has to be deleted here, and only
    // after the view has let go of it.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
    const SweepEpisodes& window = studyChoice_.window;
    const QString measured = window.part == SweepEpisodes::Part::First  ? tr("over the first %1 episodes of each run")
                             : window.part == SweepEpisodes::Part::Last ? tr("over the last %1 episodes of each run")
                                                                        : tr("over all the episodes of each run");
    // The texts go in through one arg call with several arguments, so a percent sign inside a key
    // or the settings text is not mistaken for a place to fill.
    status_->setText(studyChoice_.study == CompareStudy::Sweep
                         ? tr("%1 runs of each learner at each of the %2 values of %3, %4. %5")
                               .arg(resultSeeds_)
                               .arg(studyChoice_.sweep.values.size())
                               .arg(Q(studyChoice_.sweep.key), measured.arg(window.count), resultSettings_)
                         : tr("%1 runs of each learner, %2 training steps each. %3")
                               .arg(resultSeeds_)
                               .arg(studyChoice_.steps)
                               .arg(resultSettings_));
}

QString CompareLearnersWindow::LegendTip(const QString& legendName) const
{
    // Relies on legend_ and fullSpecs_ having the same order. An unknown name gives an empty text,
    // and AddLegendTips then sets up no tooltip for that entry.
    const qsizetype i = legend_.indexOf(legendName);
    return i < 0 ? QString() : fullSpecs_[i];
}

// Draws whatever finished last, and again on each change of the metric or the smoothing; before
// the first result it draws nothing.
void CompareLearnersWindow::ShowChart()
{
    // The steps or reward and the smoothing are the curves' alone; a study's
    // chart takes their room.
    metric_->setEnabled(!study_);
    smooth_->setEnabled(!study_);
    showRow_->setVisible(!study_);
    if (study_) {
        ShowStudyChart();
        return;
    }
    if (!result_)
        return;
    const ChartMetric metric = RewardChosen() ? ChartMetric::Reward : ChartMetric::Steps;
    // Smoothing starts from the untouched result_ each time, so going from a window of 10 to 5
    // gives a true mean of 5 and not a smoothing of smoothed values.
    const Comparison drawn = SmoothedComparison(*result_, smooth_->value());
    // Two charts are built from the same data: this one is kept for saving pictures at their fixed
    // size, while the other is released to the view, which then owns it and lays it out to fit the
    // window.
    exportChart_ = std::make_unique<CompareChart>(drawn, legend_, metric);
    CompareChart shown(drawn, legend_, metric);
    QChart* chart = shown.Release();
    AddLegendTips(chart);
    hoveredTip_.clear();
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
    const QString smoothing =
        smooth_->value() > 1 ? tr(", each point the mean of the last %1 episodes").arg(smooth_->value()) : QString();
    status_->setText(tr("%1 runs of each learner; shortest way %2 steps%3. %4")
                         .arg(resultSeeds_)
                         .arg(result_->shortest)
                         .arg(smoothing, resultSettings_));
}

void CompareLearnersWindow::AddLegendTips(QChart* chart)
{
    // A legend entry is the learner's short name; its full settings show
    // while the pointer is on it.
    for (QLegendMarker* marker : chart->legend()->markers()) {
        const QString learnerText = LegendTip(marker->label());
        // The learner text a few keys a line, so the tooltip stays on the screen.
        QStringList lines;
        const QStringList keys = learnerText.split(',');
        // Four keys go on a line and mid stops at the end of the list, so 10 keys make lines of 4,
        // 4 and 2.
        for (qsizetype k = 0; k < keys.size(); k += 4)
            lines << keys.mid(k, 4).join(',');
        const QString tip = marker->label() + ":\n" + lines.join(",\n");
        if (!learnerText.isEmpty())
            connect(marker, &QLegendMarker::hovered, this, [this, tip](bool on) {
                // Remembered as well as shown, because eventFilter needs the text when Qt sends
                // its own tooltip event to the view.
                hoveredTip_ = on ? tip : QString();
                if (on)
                    QToolTip::showText(QCursor::pos(), tip, view_);
                else
                    QToolTip::hideText();
            });
    }
    // The marker that set the old text belongs to the chart being replaced, so its text must not
    // outlive it.
    hoveredTip_.clear();
}

std::optional<QString> CompareLearnersWindow::SavePng(const QString& path) const { return SavePicture(path, false); }

std::optional<QString> CompareLearnersWindow::SaveSvg(const QString& path) const { return SavePicture(path, true); }

// Draws the whole picture into memory and writes it in one call at the end, so a chart that cannot
// be drawn never reaches the file.
std::optional<QString> CompareLearnersWindow::SavePicture(const QString& path, bool svg) const
{
    if (!exportChart_ && !study_)
        return tr("There is no comparison to save yet.");
    // A study is drawn as mazora-compare draws it.
    const std::unique_ptr<QChart> studyChart(study_ ? NewStudyChart(*study_, legend_, StudyTexts()) : nullptr);
    const auto paint = [&](QPainter& painter) {
        if (studyChart)
            PaintStudyChart(painter, *studyChart, kPictureWidth, kPictureHeight);
        else
            exportChart_->Paint(painter, kPictureWidth, kPictureHeight);
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
        // The painter is declared after the generator and so is destroyed first, which finishes
        // the drawing. Both are gone at the end of this block, before the bytes are written to the
        // file.
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(kPictureWidth, kPictureHeight));
        generator.setViewBox(QRect(0, 0, kPictureWidth, kPictureHeight));
        generator.setTitle(tr("Compare learners"));
        QPainter painter(&generator);
        paint(painter);
    } else if (!(studyChart ? RenderStudyChart(*study_, legend_, StudyTexts(), kPictureWidth, kPictureHeight)
                            : exportChart_->Render(kPictureWidth, kPictureHeight))
                    .save(&buffer, "PNG")) {
        return tr("Could not write %1: the chart could not be drawn.").arg(path);
    }
    return SaveWholeFile(path, bytes);
}

// Writes the full learner texts from names_, not the short legend names. For curves the chosen
// metric counts but the smoothing does not: the rows come from result_ as it was computed.
std::optional<QString> CompareLearnersWindow::SaveCsv(const QString& path) const
{
    if (study_)
        return SaveWholeFile(
            path, studyChoice_.study == CompareStudy::Sweep
                      ? SweepCsv(*study_, names_, studyChoice_.sweep.key, studyChoice_.sweep.values, studyGrid_)
                      : CumulativeRewardCsv(*study_, names_));
    if (!result_)
        return tr("There is no comparison to save yet.");
    return SaveWholeFile(path,
                         ComparisonCsv(*result_, names_, RewardChosen() ? ChartMetric::Reward : ChartMetric::Steps));
}

void CompareLearnersWindow::AskAndSave(const QString& filter, const QString& name,
                                       std::optional<QString> (CompareLearnersWindow::*save)(const QString&) const)
{
    const QString path = AskSaveName(this, tr("Save comparison"), name, filter + ";;" + tr("All files (*)"));
    // An empty path means there is no name to save under, so nothing is written and no warning
    // appears.
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = (this->*save)(path))
        QMessageBox::warning(this, tr("Compare learners"), *failure);
}

bool CompareLearnersWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a tooltip event on the chart's viewport while a legend entry is hovered is answered
    // here, and returning true keeps the scene from seeing it. Any other event takes its normal
    // way. The cast below is valid because events of this type are QHelpEvent objects.
    if (watched == view_->viewport() && event->type() == QEvent::ToolTip && !hoveredTip_.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hoveredTip_, view_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Closing does not wait for the worker. As long as the window object lives on, the queued Finish
// still joins the thread and brings the controls back, ready for when the window is shown again.
void CompareLearnersWindow::closeEvent(QCloseEvent* event)
{
    // A comparison nobody sees is not worth the cores it takes.
    Cancel();
    event->accept();
}
