// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WorldPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

#include "app/FieldReading.h"
#include "commands/WorldSettings.h"
#include "model/Grid.h"
#include "model/World.h"

// Edits the lesson settings of a world it only reads: a change leaves as the worldEdited signal,
// and the fields are then filled again from the world. Show fills the fields from a snapshot made
// by ShownOf, and FieldEdited goes the other way, reading them all into a copy of the lesson. The
// wind text is the one source for the column and wind boxes, which are kept in step with its
// cursor. Filling and syncing set off the same signals as the user does, so showing_ and syncing_
// must be set around them to stop the handlers from answering.
WorldPage::WorldPage(const World& world, QWidget* parent) : QWidget(parent), world_(world)
{
    setObjectName("WorldPage");
    auto* column = new QVBoxLayout(this);
    form_ = new QFormLayout;
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column->addLayout(form_);
    slip_ = AddField(tr("Slip probability"), "SlipEdit",
                     tr("With this chance a move goes to one of the two directions at right angles (0 to 1; the "
                        "frozen lake's is 0.6667)"));
    cliff_ = AddField(tr("Cliff reward"), "CliffRewardEdit", tr("Reward for stepping into a cliff"));
    hole_ = AddField(tr("Hole reward"), "HoleRewardEdit", tr("Reward for falling into a hole"));
    moves_ = new QComboBox(this);
    moves_->setObjectName("MovesBox");
    moves_->addItem(tr("4: Down, Left, Up, Right"), FourMoves);
    moves_->addItem(tr("5: those and Stop"), FiveMoves);
    moves_->addItem(tr("8: king's moves"), EightMoves);
    moves_->addItem(tr("9: king's moves and Stop"), NineMoves);
    moves_->setToolTip(tr("The cat's actions: without Stop it is never tried, chosen or valued (a .mzr file keeps "
                          "all five); king's moves add the four diagonals, which bump where they would cut a "
                          "wall's corner, and need a lesson file (.mzl) for their table of nine columns"));
    form_->addRow(tr("Moves"), moves_);
    // Connected after the items are in, since adding the first one already changes the current
    // index. A choice is applied at once, without waiting for the focus to leave.
    connect(moves_, &QComboBox::currentIndexChanged, this, &WorldPage::FieldEdited);

    // The wind takes the page's whole width: a 70-column board has 70 digits.
    column->addWidget(new QLabel(tr("Wind of each column, left to right (0, 1 or 2):"), this));
    wind_ = new QLineEdit(this);
    wind_->setObjectName("WindEdit");
    wind_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    wind_->setToolTip(tr("One digit per column: after a move the cat is pushed up that many cells by the wind of the "
                         "column it moved from. A digit typed replaces the one after the cursor."));
    // The filter sees a key before the line edit does, which lets it select the digit to be
    // replaced.
    wind_->installEventFilter(this);
    // One digit per column with a blank between each, and no more.
    wind_->setMaxLength(2 * MaxGridIndex);
    column->addWidget(wind_);
    windNoise_ = new QCheckBox(tr("Stochastic wind"), this);
    windNoise_->setObjectName("WindNoiseBox");
    windNoise_->setToolTip(tr("In a column with wind, each push is drawn: the column's wind minus 1, as it is, or "
                              "plus 1, each with chance 1/3"));
    column->addWidget(windNoise_);
    connect(windNoise_, &QCheckBox::toggled, this, &WorldPage::FieldEdited);
    // One column's wind on its own: on a wide board the column is typed by
    // its number rather than found in the text.
    auto* columnRow = new QHBoxLayout;
    columnRow->addWidget(new QLabel(tr("Column"), this));
    columnBox_ = new QSpinBox(this);
    columnBox_->setObjectName("WindColumnBox");
    // Without keyboard tracking the box reports a number only when it is finished: typing 12 does
    // not first jump to column 1.
    columnBox_->setKeyboardTracking(false);
    columnRow->addWidget(columnBox_);
    windColumn_ = new QLabel(this);
    windColumn_->setObjectName("WindColumn");
    windColumn_->setTextFormat(Qt::PlainText);
    columnRow->addWidget(windColumn_);
    windBox_ = new QSpinBox(this);
    windBox_->setObjectName("WindValueBox");
    windBox_->setRange(0, MaxWind);
    windBox_->setKeyboardTracking(false);
    columnRow->addWidget(windBox_);
    columnRow->addStretch(1);
    column->addLayout(columnRow);
    connect(wind_, &QLineEdit::editingFinished, this, &WorldPage::FieldEdited);
    connect(wind_, &QLineEdit::cursorPositionChanged, this, &WorldPage::ShowWindColumn);
    connect(wind_, &QLineEdit::textChanged, this, &WorldPage::ShowWindColumn);
    connect(wind_, &QLineEdit::textChanged, this, &WorldPage::CheckWindTyped);
    connect(columnBox_, &QSpinBox::valueChanged, this, &WorldPage::ColumnChosen);
    connect(windBox_, &QSpinBox::valueChanged, this, &WorldPage::ColumnWindChosen);

    problem_ = new QLabel(this);
    problem_->setObjectName("WorldProblem");
    problem_->setWordWrap(true);
    // The message can quote what was typed, which must not be read as markup.
    problem_->setTextFormat(Qt::PlainText);
    problem_->setStyleSheet("color: #b00020");
    column->addWidget(problem_);
    column->addStretch(1);
    // Comes last, as Show touches every field made above.
    Show(ShownOf());
}

QLineEdit* WorldPage::AddField(const QString& label, const char* name, const QString& tip)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setToolTip(tip);
    // Room for ten characters and a margin; a longer number scrolls within the field.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("-0.0000001") + 16);
    edit->setMaxLength(MaxNumberFieldLength);
    form_->addRow(label, edit);
    connect(edit, &QLineEdit::editingFinished, this, &WorldPage::FieldEdited);
    return edit;
}

WorldPage::Shown WorldPage::ShownOf() const
{
    Shown s;
    s.ready = world_.MazeReady && IsHoldableSize(world_.Maze.XSize, world_.Maze.YSize);
    // Without a usable maze there are no columns, and the methods below must cope with 0.
    s.columns = s.ready ? world_.Maze.XSize : 0;
    s.slip = world_.Lesson.slip;
    s.cliff = world_.Lesson.cliffReward;
    s.hole = world_.Lesson.holeReward;
    s.moves = MovesOf(world_.Lesson);
    s.windNoise = world_.Lesson.windNoise;
    s.wind = WindDigits(world_.Lesson, s.columns);
    return s;
}

void WorldPage::Refresh()
{
    // The world is compared with the last snapshot, not with the fields' text, so something typed
    // but not yet applied survives a Refresh as long as the world is unchanged.
    if (const Shown now = ShownOf(); !(now == shown_))
        Show(now);
}

void WorldPage::Show(const Shown& shown)
{
    // The setters below emit change signals. Unguarded, FieldEdited would read a half-filled page
    // and hand on a mix of old and new values.
    showing_ = true;
    // Set before the wind text, because ShowWindColumn runs on that text's signals and takes the
    // number of columns from here.
    shown_ = shown;
    // A number longer than its field (the frozen lake's 0.6666666666666666)
    // shows from its start.
    for (const auto& [edit, value] : {std::pair{slip_, shown.slip}, {cliff_, shown.cliff}, {hole_, shown.hole}}) {
        edit->setText(NumberText(value));
        edit->setCursorPosition(0);
    }
    moves_->setCurrentIndex(moves_->findData(shown.moves));
    windNoise_->setChecked(shown.windNoise);
    // The cursor stays on its column, so the next column is a keystroke on.
    const int at = wind_->cursorPosition();
    wind_->setText(QString::fromStdString(shown.wind));
    wind_->setCursorPosition(std::min(at, int(wind_->text().size())));
    for (QWidget* field :
         {static_cast<QWidget*>(slip_), static_cast<QWidget*>(cliff_), static_cast<QWidget*>(hole_),
          static_cast<QWidget*>(moves_), static_cast<QWidget*>(windNoise_), static_cast<QWidget*>(wind_),
          static_cast<QWidget*>(columnBox_), static_cast<QWidget*>(windBox_)})
        field->setEnabled(shown.ready);
    problem_->clear();
    // Called outright as well: an empty text that stays empty emits nothing, yet the column box
    // still needs its range and the label its number.
    ShowWindColumn();
    showing_ = false;
}

// Nothing is returned: if a field does not read, the world stays as it was and the reason stands
// in the problem label.
void WorldPage::ApplyTyped() { FieldEdited(); }

void WorldPage::FieldEdited()
{
    if (showing_ || !shown_.ready)
        return;
    // Starting from the world's own lesson keeps the values this page has no field for. The fields
    // are applied together or not at all, so one wrong field also holds back the others.
    LessonWorld edited = world_.Lesson;
    std::optional<std::string> wrong;
    try {
        edited.slip = ReadReal(slip_, QT_TRANSLATE_NOOP("FieldReading", "slip probability"));
        // Written as a negated range so that a NaN, which fails every comparison, is refused as
        // well. Reading goes on after this message, and a later field that does not read replaces
        // it.
        if (!(edited.slip >= 0 && edited.slip <= 1))
            wrong = tr("The slip probability must be from 0 to 1, not %1.").arg(slip_->text().trimmed()).toStdString();
        edited.cliffReward = ReadReal(cliff_, QT_TRANSLATE_NOOP("FieldReading", "cliff reward"));
        edited.holeReward = ReadReal(hole_, QT_TRANSLATE_NOOP("FieldReading", "hole reward"));
        edited.moves = moves_->currentData().toInt();
        edited.windNoise = windNoise_->isChecked();
    } catch (const FieldError& e) {
        wrong = e.text;
    }
    // Reads the digits into 'edited' and gives a sentence if they are wrong. It is tried only when
    // the other fields are right, so one problem is shown at a time.
    if (!wrong)
        wrong = ReadWindDigits(wind_->text().toStdString(), shown_.columns, edited);
    if (wrong) {
        problem_->setText(QString::fromStdString(*wrong));
        return;
    }
    problem_->clear();
    // Leaving a field untouched comes here too, and the comparison keeps that from counting as an
    // edit. A receiver must change the world before the signal returns, or the fields filled next
    // go back to the old values.
    if (!(edited == world_.Lesson))
        emit worldEdited(edited);
    // The fields show the world as it holds the values ("0.50" as 0.5).
    Show(ShownOf());
}

// A click on the board takes no focus, so the text would otherwise stand
// wrong beside the board's wind with nothing said until Return.
void WorldPage::CheckWindTyped()
{
    if (showing_ || !shown_.ready)
        return;
    // A scratch copy: only the reader's sentence is wanted here, and nothing is applied while
    // typing.
    LessonWorld probe = world_.Lesson;
    if (const std::optional<std::string> wrong = ReadWindDigits(wind_->text().toStdString(), shown_.columns, probe)) {
        // Kept beside the label because FieldEdited may later put another field's problem there,
        // which mending the wind must not erase.
        windProblem_ = QString::fromStdString(*wrong);
        problem_->setText(windProblem_);
    } else if (!windProblem_.isEmpty() && problem_->text() == windProblem_) {
        problem_->clear();
        windProblem_.clear();
    }
}

namespace {

// Where the digit of 'column' (from 1) stands in the wind text, blanks
// skipped; -1 when the text is shorter.
int DigitIndex(const QString& text, int column)
{
    int seen = 0;
    // In "0 1 2" column 3 is found at index 4. Any character that is not a blank counts as a
    // column, so a wrong letter does not shift the columns after it.
    for (int i = 0; i < text.size(); ++i)
        if (!text[i].isSpace() && ++seen == column)
            return i;
    return -1;
}

} // namespace

void WorldPage::ShowWindColumn()
{
    if (syncing_)
        return;
    // Setting the boxes would call ColumnChosen and ColumnWindChosen, which move the cursor and
    // rewrite the text this method is reading.
    syncing_ = true;
    const int columns = shown_.columns;
    // With no columns the range is 0 to 0 rather than the reversed 1 to 0.
    columnBox_->setRange(std::min(1, columns), columns);
    windColumn_->setText(tr("of %1: wind").arg(columns));
    // The column of the digit after the cursor (the one a digit typed
    // replaces); at the end of the text, the last column.
    const QString text = wind_->text();
    // In "0 1 2" a cursor at 1 or 2 has one digit before it and gives column 2. At the end the
    // count reaches 4 and is cut to 3.
    int column = 1;
    for (int i = 0; i < wind_->cursorPosition() && i < text.size(); ++i)
        if (!text[i].isSpace())
            ++column;
    column = std::min(column, columns);
    columnBox_->setValue(column);
    const int at = DigitIndex(text, column);
    // A missing digit or one out of range leaves the wind box at its former value.
    if (at >= 0 && text[at] >= '0' && text[at] <= QChar('0' + MaxWind))
        windBox_->setValue(text[at].digitValue());
    syncing_ = false;
}

void WorldPage::ColumnChosen(int column)
{
    if (syncing_)
        return;
    // The text's cursor goes before the column's digit, and the wind box
    // shows it.
    const int at = DigitIndex(wind_->text(), column);
    // A column the text does not reach puts the cursor at the end, and the column box then falls
    // back to the first one lacking: with 3 digits of 5 typed, choosing 5 shows 4.
    wind_->setCursorPosition(at >= 0 ? at : int(wind_->text().size()));
    // Needed even though moving the cursor signals, since a cursor already in place does not.
    ShowWindColumn();
}

void WorldPage::ColumnWindChosen(int wind)
{
    if (syncing_ || !shown_.ready)
        return;
    QString text = wind_->text();
    const int at = DigitIndex(text, columnBox_->value());
    if (at < 0)
        return;
    // Column 2 of "0 1 2" set to 0 gives "0 0 2". The box's range from 0 to MaxWind keeps this to
    // one character.
    text[at] = QChar('0' + wind);
    const int cursor = wind_->cursorPosition();
    // setText sends the cursor to the end, which would switch the column box to the last column
    // before the cursor is put back.
    syncing_ = true;
    wind_->setText(text);
    wind_->setCursorPosition(cursor);
    syncing_ = false;
    // Applies the whole page, so this wind waits too while another field is wrong.
    FieldEdited();
}

void WorldPage::showEvent(QShowEvent* event)
{
    Refresh();
    QWidget::showEvent(event);
}

bool WorldPage::eventFilter(QObject* watched, QEvent* event)
{
    // A digit typed into the wind replaces the one after the cursor, so the
    // text keeps one digit per column and a column's wind is one keystroke.
    if (watched == wind_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        const int at = wind_->cursorPosition();
        // Only the selection is made here; the key goes on to the line edit, whose typing replaces
        // what is selected. In "0 1 2" with the cursor at 2, typing 2 gives "0 2 2". With a
        // selection of the user's own, before a blank or at the end, the key is left to its usual
        // effect.
        if (typed.size() == 1 && typed[0].isDigit() && !wind_->hasSelectedText() && at < wind_->text().size() &&
            !wind_->text()[at].isSpace())
            wind_->setSelection(at, 1);
    }
    return QWidget::eventFilter(watched, event);
}
