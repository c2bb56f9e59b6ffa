/*
 * Builds the debug console's controls and keeps them in step with a TOUDebugConsole. Clicks and
 * edits reach the console through the lambdas connected in BuildControls; the console answers
 * through the view methods, which fill the log, copy its settings into the controls or lend out a
 * bitmap. Those copies are made with signals blocked, so they do not return to the console as user
 * input. A state picture is drawn between BeginStateDraw and EndStateDraw. Once ConsoleDestroyed
 * has cleared console_, the control handlers do nothing.
 */
#include "core/ui/console_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/draw/fonts.h"
#include "core/draw/qt_text.h"
#include "core/messages.h"

namespace {

constexpr int kTopPanelHeight = 64;
// The part of the window height that is not shared by the log and state views.
constexpr int kFixedHeight = 72;

QString Label(const char* Key) {
    RegisterDefaultTexts();
    return Q(GetTextNoParams(Key, true));
}

// The breaks go between the lines, not after the last one: "a" and "b" give "a\nb", an empty array
// gives an empty string. A trailing break would show up as a blank line in the log.
QString JoinLines(const TOUArrayOfString& Lines) {
    QString text;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        text += Q(Lines[i]);
    }
    return text;
}

// Without the blocker the box's toggled handler would call back into the console while the
// console's own state is being copied.
void SetChecked(QCheckBox* Box, bool Checked) {
    if (Box->isChecked() == Checked) return;
    const QSignalBlocker block(Box);
    Box->setChecked(Checked);
}

// The comparison matters as much as the blocker: setText moves the cursor to the end and drops the
// undo history, which would disturb a user typing in the field while ConsoleChanged runs.
void SetEditText(QLineEdit* Edit, const std::string& Text) {
    const QString text = Q(Text);
    if (Edit->text() == text) return;
    const QSignalBlocker block(Edit);
    Edit->setText(text);
}

}  // namespace

// ---- State view ----

TOUDebugStateView::TOUDebugStateView(QWidget* Parent) : QWidget(Parent) {}

// QImage shares its pixels until one copy is written to, so keeping the picture is cheap and later
// drawing elsewhere does not alter it. The repaint is only scheduled here.
void TOUDebugStateView::SetPicture(const QImage& Picture) {
    picture_ = Picture;
    update();
}

// The picture is not scaled. If the view has grown since it was drawn, the new area stays plain
// background until the next SetPicture.
void TOUDebugStateView::paintEvent(QPaintEvent* /*Event*/) {
    QPainter painter(this);
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}

void TOUDebugStateView::mousePressEvent(QMouseEvent* Event) {
    const QPoint pos = Event->position().toPoint();
    if (OnPress) OnPress(pos.x(), pos.y());
}

// ---- Window ----

TOUDebugConsoleWindow::TOUDebugConsoleWindow(TOUDebugConsole& Console, QWidget* Parent)
    : QWidget(Parent, Qt::Window), console_(&Console) {
    // The controls must exist before the console gets this view, because the view methods use them
    // without null checks.
    BuildControls();
    setMinimumSize(640, 240);
    resize(640, 480);
    console_->SetView(this);
    ConsoleChanged();

    Timer = new QTimer(this);
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, &TOUDebugConsoleWindow::TimerTick);
    Timer->start();
}

// The console is detached only if it still points here; another window may have become its view in
// the meantime.
TOUDebugConsoleWindow::~TOUDebugConsoleWindow() {
    if (console_ != nullptr && console_->View() == this) console_->SetView(nullptr);
}

void TOUDebugConsoleWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    TopPanel = new QWidget(this);
    TopPanel->setFixedHeight(kTopPanelHeight);
    auto* rows = new QVBoxLayout(TopPanel);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(4);
    auto* row1 = new QHBoxLayout();
    auto* row2 = new QHBoxLayout();
    rows->addLayout(row1);
    rows->addLayout(row2);

    CommandEdit = new QLineEdit(TopPanel);
    CommandEdit->setMinimumWidth(200);
    // The line edit receives its own key presses, so the window needs a filter to see Up and Down
    // before it does.
    CommandEdit->installEventFilter(this);
    SendButton = new QPushButton(Label("App.Dbg.Send"), TopPanel);
    FilterLabel = new QLabel(Label("App.Dbg.filter"), TopPanel);
    FilterEdit = new QLineEdit(TopPanel);
    FilterEdit->setMinimumWidth(100);
    ClearButton = new QPushButton(Label("App.Dbg.Clear"), TopPanel);
    RestoreButton = new QPushButton(Label("App.Dbg.Restore"), TopPanel);
    TxLabel = new QLabel(QStringLiteral("Tx"), TopPanel);
    TxCount = new QLabel(TopPanel);
    RxLabel = new QLabel(QStringLiteral("Rx"), TopPanel);
    RxCount = new QLabel(TopPanel);
    // Hidden until ConsoleChanged finds that the console wants the counters shown.
    for (QWidget* w : {TxLabel, TxCount, RxLabel, RxCount}) w->setVisible(false);
    row1->addWidget(CommandEdit, 1);
    row1->addWidget(SendButton);
    row1->addWidget(FilterLabel);
    row1->addWidget(FilterEdit);
    row1->addWidget(ClearButton);
    row1->addWidget(RestoreButton);
    row1->addWidget(TxLabel);
    row1->addWidget(TxCount);
    row1->addWidget(RxLabel);
    row1->addWidget(RxCount);

    StateLabel = new QLabel(Label("App.Dbg.showState"), TopPanel);
    StateEdit = new QLineEdit(TopPanel);
    StateEdit->setFixedWidth(80);
    StateList = new QComboBox(TopPanel);
    StateList->setVisible(false);
    StopPrintingBox = new QCheckBox(Label("App.Dbg.stopPrinting"), TopPanel);
    SaveToBox = new QCheckBox(Label("App.Dbg.saveTo"), TopPanel);
    SaveFileEdit = new QLineEdit(TopPanel);
    SaveFileEdit->setFixedWidth(100);
    ErrSoundBox = new QCheckBox(Label("App.Dbg.errorSound"), TopPanel);
    ErrSoundBox->setVisible(false);
    StepRateLabel = new QLabel(TopPanel);
    row2->addWidget(StateLabel);
    row2->addWidget(StateEdit);
    row2->addWidget(StateList);
    row2->addWidget(StopPrintingBox);
    row2->addWidget(SaveToBox);
    row2->addWidget(SaveFileEdit);
    row2->addWidget(ErrSoundBox);
    row2->addWidget(StepRateLabel);
    row2->addStretch(1);
    layout->addWidget(TopPanel);

    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setChildrenCollapsible(false);
    LogView = new QPlainTextEdit(Splitter);
    LogView->setReadOnly(true);
    LogView->setLineWrapMode(QPlainTextEdit::NoWrap);
    LogView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LogView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(FontFamilyFor("Courier New"));
    // If the named family is not installed, the hint makes Qt look for another fixed-pitch font,
    // so columns in the log still line up.
    font.setStyleHint(QFont::Monospace);
    SetFontSizePt(font, 10);
    LogView->setFont(font);
    StateView = new TOUDebugStateView(Splitter);
    // Lets the state view shrink to almost nothing, although the splitter does not allow a view to
    // be collapsed.
    StateView->setMinimumHeight(1);
    // The order fixes the splitter's indexes: 0 is the log, 1 the state view. ApplyLogShare and
    // ShowWindow rely on it.
    Splitter->addWidget(LogView);
    Splitter->addWidget(StateView);
    layout->addWidget(Splitter, 1);

    // Signals are connected last, so the set-up calls above reach no handler. The handlers test
    // console_ because the window can outlive the console.
    connect(SendButton, &QPushButton::clicked, this, [this] { SendCommandLine(); });
    connect(CommandEdit, &QLineEdit::returnPressed, this, [this] { SendCommandLine(); });
    connect(FilterEdit, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (console_ != nullptr) console_->SetFilterText(Text.toStdString());
    });
    // Typing merely hands the new filter text to the console; pressing Return is what asks for the
    // log to be rebuilt with it.
    connect(FilterEdit, &QLineEdit::returnPressed, this, [this] {
        if (console_ != nullptr) console_->RebuildLogView();
    });
    connect(StateEdit, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (console_ != nullptr) console_->SetStateModuleText(Text.toStdString());
    });
    connect(StateList, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (console_ != nullptr) console_->SetStateModuleText(Text.toStdString());
    });
    connect(StopPrintingBox, &QCheckBox::toggled, this, [this](bool Checked) {
        if (console_ != nullptr) console_->SetStopPrinting(Checked);
    });
    connect(SaveToBox, &QCheckBox::toggled, this, [this](bool Checked) {
        if (console_ != nullptr) console_->SetSaveTo(Checked);
    });
    connect(SaveFileEdit, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (console_ != nullptr) console_->SetSaveFileName(Text.toStdString());
    });
    connect(ErrSoundBox, &QCheckBox::toggled, this, [this](bool Checked) {
        if (console_ != nullptr) console_->SetErrSoundChecked(Checked);
    });
    connect(ClearButton, &QPushButton::clicked, this, [this] {
        if (console_ != nullptr) console_->ClearLogView();
    });
    connect(RestoreButton, &QPushButton::clicked, this, [this] {
        if (console_ != nullptr) console_->RestoreLogView();
    });
    // The view's current size goes along with the point, since the splitter and the window can
    // change it between two presses.
    StateView->OnPress = [this](int32_t X, int32_t Y) {
        if (console_ != nullptr) console_->StateViewPress(X, Y, StateView->width(), StateView->height());
    };
}

// The edit is cleared only when the console accepts the line, so a refused command stays there to
// be corrected.
void TOUDebugConsoleWindow::SendCommandLine() {
    if (console_ != nullptr && console_->SendCommandLine(CommandEdit->text().toStdString())) CommandEdit->clear();
}

// Polling is how a drag of the splitter handle gets into logShare_: in a window 480 high, 408
// pixels are shared, and a log view of 204 gives 0.5. A resize before the next tick still applies
// the former share. Hidden windows are not measured, and a height of 72 or less would make the
// divisor zero or negative.
void TOUDebugConsoleWindow::TimerTick() {
    if (console_ == nullptr) return;
    console_->Tick();
    const int shared = height() - kFixedHeight;
    if (isVisible() && shared > 0) logShare_ = static_cast<double>(LogView->height()) / shared;
}

void TOUDebugConsoleWindow::ApplyLogShare() {
    const int total = Splitter->height() - Splitter->handleWidth();
    if (total <= 0) return;
    const int log = std::clamp(static_cast<int>(std::lround(logShare_ * (height() - kFixedHeight))), 1, total - 1);
    Splitter->setSizes({log, total - log});
}

void TOUDebugConsoleWindow::resizeEvent(QResizeEvent* Event) {
    // The layout has given the splitter its new height already.
    QWidget::resizeEvent(Event);
    ApplyLogShare();
}

// Returning true keeps the key from the line edit. When the history has nothing to offer, the key
// goes on to the edit as usual. The key is tested first, so HistoryUp runs only for Up and
// HistoryDown only for Down.
bool TOUDebugConsoleWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == CommandEdit && Event->type() == QEvent::KeyPress && console_ != nullptr) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        std::string line;
        if ((key == Qt::Key_Up && console_->HistoryUp(line)) || (key == Qt::Key_Down && console_->HistoryDown(line))) {
            CommandEdit->setText(Q(line));
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

bool TOUDebugConsoleWindow::IsShowing() const {
    return isVisible();
}

void TOUDebugConsoleWindow::ShowWindow() {
    show();
    raise();
    activateWindow();
    if (console_ != nullptr && !console_->OnDebugViewDrawRequest) {
        // Nothing draws the state view: the log view takes its room, less a
        // strip of 32 pixels, and keeps that share.
        const QList<int> sizes = Splitter->sizes();
        // A strip that is already 32 pixels or less is left alone, so showing the window again
        // does not change the share.
        if (sizes.size() == 2 && sizes[1] > 32) {
            Splitter->setSizes({sizes[0] + sizes[1] - 32, 32});
            const int shared = height() - kFixedHeight;
            // The sizes are read back because the splitter may adjust what was asked for. With 200
            // and 208 before, the log gets 376; in a window 480 high the share becomes 376 / 408,
            // about 0.92, which later resizes then apply.
            if (shared > 0) logShare_ = static_cast<double>(Splitter->sizes()[0]) / shared;
        }
    }
}

// Replacing the text puts the view back at the top, hence the explicit scroll to the newest line.
void TOUDebugConsoleWindow::ResetLogLines(const TOUArrayOfString& Lines) {
    LogView->setPlainText(JoinLines(Lines));
    LogView->verticalScrollBar()->setValue(LogView->verticalScrollBar()->maximum());
}

// appendPlainText starts a new paragraph itself, so an empty batch must be skipped or it would add
// a blank line. Unlike ResetLogLines this does not force the view to the end, which leaves a user
// who has scrolled up in place.
void TOUDebugConsoleWindow::AppendLogLines(const TOUArrayOfString& Lines) {
    if (!Lines.empty()) LogView->appendPlainText(JoinLines(Lines));
}

void TOUDebugConsoleWindow::ConsoleChanged() {
    if (console_ == nullptr) return;
    const TOUDebugConsole& c = *console_;
    setWindowTitle(Q(c.Caption()));

    const TOUArrayOfString& modules = c.StateModules();
    if (!modules.empty()) {
        // The first addItem after a clear selects that item. Unblocked, this would send the first
        // module's name to SetStateModuleText and overwrite the console's choice before it is read
        // below.
        const QSignalBlocker block(StateList);
        if (StateList->count() != static_cast<int>(modules.size())) {
            StateList->clear();
            int widest = 0;
            const QFontMetrics metrics(StateList->font());
            for (const std::string& name : modules) {
                StateList->addItem(Q(name));
                widest = std::max(widest, metrics.horizontalAdvance(Q(name)));
            }
            // A widest name of 90 pixels gives a box 114 wide; the width is fixed, so it does not
            // vary with the selected name.
            StateList->setFixedWidth(widest + 24);
        }
        // findText gives -1 for a name that is not listed; the selection then stays as it is.
        const int index = StateList->findText(Q(c.StateModuleText()));
        if (index >= 0 && index != StateList->currentIndex()) StateList->setCurrentIndex(index);
        StateEdit->setVisible(false);
        StateList->setVisible(true);
    }

    TxLabel->setVisible(c.TxShown());
    TxCount->setVisible(c.TxShown());
    TxCount->setText(QString::number(c.BytesSent()));
    RxLabel->setVisible(c.RxShown());
    RxCount->setVisible(c.RxShown());
    RxCount->setText(QString::number(c.BytesReceived()));
    // An empty text leaves the last rate on display.
    if (!c.StepRateText().empty()) StepRateLabel->setText(Q(c.StepRateText()));

    ErrSoundBox->setVisible(c.ErrSoundShown());
    SetChecked(ErrSoundBox, c.ErrSoundChecked());
    SetChecked(StopPrintingBox, c.StopPrinting());
    SetChecked(SaveToBox, c.SaveTo());
    SetEditText(SaveFileEdit, c.SaveFileName());
    SetEditText(FilterEdit, c.FilterText());
}

// Returns nullptr when the view has no area, so the caller has to check. The canvas belongs to the
// window and is reused for the next picture; it is resized only when the view's size has changed.
TOUCanvas* TOUDebugConsoleWindow::BeginStateDraw() {
    const int w = StateView->width();
    const int h = StateView->height();
    if (w <= 0 || h <= 0) return nullptr;
    if (bitmap_.Width() != w || bitmap_.Height() != h) bitmap_.SetSize(w, h);
    // The previous drawing may have left other colours and its picture on the shared canvas, so
    // both are reset before it is handed out.
    bitmap_.Brush.Color = clWindow;
    bitmap_.Brush.Style = bsSolid;
    bitmap_.FillRect(TRect{0, 0, w, h});
    bitmap_.Pen.Color = clWindowText;
    bitmap_.Font.Color = clWindowText;
    return &bitmap_;
}

// Until this is called the view goes on showing the previous picture.
void TOUDebugConsoleWindow::EndStateDraw() {
    StateView->SetPicture(bitmap_.Image());
}

// The window is not closed: its last log stays readable. The cleared pointer also keeps the
// destructor from calling SetView on a console that is gone.
void TOUDebugConsoleWindow::ConsoleDestroyed() {
    console_ = nullptr;
    if (Timer != nullptr) Timer->stop();
}
