/*
 * Builds a keypad whose taps, picker letters and physical keys all end in one handler given by the
 * caller. Key draws a tile and tells a tap from a long hold; the widget lays the keys out in four
 * rows and connects them. Taps and picked letters go through pressed(), while physical keys are
 * translated in keyPressEvent(). A hold on a lettered key opens the shared letter picker, which
 * the destructor closes.
 */
#include "app/shared/components/teclado/numeric_keyboard_widget.h"

#include <QAbstractButton>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>
#include <cmath>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/teclado/keyboard_letter_picker_overlay.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/utils/logger.h"

namespace numeric_keyboard_widget {

constexpr int kPaddingAboveAndBelow = 15;
// With a key size of 25 the letters get round(8.75) = 9; with 20 the result of 7 is raised to the
// minimum of 8 in lettersFont().
constexpr double kLettersScale = 0.35;
// Adjacent tiles stand 6 apart, 3 from each key, while the whole key still takes the tap.
constexpr int kTileInset = 3;

// One key: a rounded tile with its label (the digit, the letters under it when asked, or an
// icon). A key with a long-press action does not also type its digit when held.
class Key : public QAbstractButton {
public:
    Key(const QString& label, const QString& letters, bool reserveLettersLine, double keySize, QWidget* parent)
        : QAbstractButton(parent), letters_(letters), keySize_(keySize), reserveLettersLine_(reserveLettersLine) {
        setText(label);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAttribute(Qt::WA_Hover);
        longPress_.setSingleShot(true);
        longPress_.setInterval(NumericKeyboardWidget::kLongPressMs);
        QObject::connect(&longPress_, &AppTimer::timeout, this, [this] {
            // Set before the action runs, so the coming release is already known to end a hold.
            longPressed_ = true;
            setDown(false);
            if (onLongPress) onLongPress();
        });
    }

    void setIconPixmap(const QPixmap& pixmap) { pixmap_ = pixmap; }

    // Left empty, the timer never starts and a hold ends as a normal click.
    std::function<void()> onLongPress;

    // Every key of a lettered keypad keeps the letters' line, so the rows stay even.
    static int heightFor(double keySize, bool reserveLettersLine) {
        int height = QFontMetrics(digitFont(keySize)).height();
        if (reserveLettersLine) height += QFontMetrics(lettersFont(keySize)).height();
        return 2 * kPaddingAboveAndBelow + height;
    }

    QSize sizeHint() const override {
        // A key size of 20 asks for a width of 48 and accepts 32; the layout may stretch it
        // further.
        return {static_cast<int>(std::ceil(keySize_ * 2.4)), heightFor(keySize_, reserveLettersLine_)};
    }
    QSize minimumSizeHint() const override { return {static_cast<int>(std::ceil(keySize_ * 1.6)), sizeHint().height()}; }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        longPressed_ = false;
        // The base class sets the down state that the next line reads, so it goes first.
        QAbstractButton::mousePressEvent(event);
        if (onLongPress && isDown()) longPress_.start();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // After a hold the base class would press the key again as soon as the pointer moved over
        // it.
        if (longPressed_) return;
        QAbstractButton::mouseMoveEvent(event);
        // Sliding off the key cancels the hold; sliding back does not start it again.
        if (!isDown()) longPress_.stop();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A release before the interval ends stops the timer and goes on to the base class, which
        // emits the click.
        longPress_.stop();
        if (longPressed_) {
            // The hold opened the picker; letting go types nothing.
            longPressed_ = false;
            event->accept();
            return;
        }
        QAbstractButton::mouseReleaseEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF tile = QRectF(rect()).adjusted(kTileInset, kTileInset, -kTileInset, -kTileInset);
        QPainterPath shape;
        shape.addRoundedRect(tile, 10, 10);
        painter.fillPath(shape, isDown() ? QColor(0xdd, 0xe1, 0xe6)
                                         : underMouse() ? QColor(0xe8, 0xeb, 0xee) : QColor(0xf1, 0xf3, 0xf5));
        // Centres the text block when the key is taller than its computed height.
        const int top = (height() - heightFor(keySize_, reserveLettersLine_)) / 2 + kPaddingAboveAndBelow;
        // An icon replaces both text lines and is centred on the whole key.
        if (!pixmap_.isNull()) {
            const QSizeF size = pixmap_.deviceIndependentSize();
            painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), pixmap_);
            return;
        }
        painter.setPen(AppTheme::onSurface());
        painter.setFont(digitFont(keySize_));
        const int digitHeight = QFontMetrics(digitFont(keySize_)).height();
        painter.drawText(QRect(0, top, width(), digitHeight), Qt::AlignHCenter | Qt::AlignVCenter, text());
        if (letters_.isEmpty()) return;
        QColor lettersColor = AppTheme::onSurface();
        lettersColor.setAlphaF(0.6);
        painter.setPen(lettersColor);
        painter.setFont(lettersFont(keySize_));
        painter.drawText(QRect(0, top + digitHeight, width(), QFontMetrics(lettersFont(keySize_)).height()),
                         Qt::AlignHCenter | Qt::AlignTop, letters_);
    }

private:
    static QFont digitFont(double keySize) {
        return AppTheme::current().font(static_cast<int>(std::round(keySize)), QFont::Medium);
    }
    static QFont lettersFont(double keySize) {
        QFont font = AppTheme::current().font(std::max(8, static_cast<int>(std::round(keySize * kLettersScale))));
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        return font;
    }

    QString letters_;
    double keySize_;
    bool reserveLettersLine_;
    QPixmap pixmap_;
    AppTimer longPress_;
    bool longPressed_ = false;
};

// Narrower than QChar::isLetter(), which would also accept "ç".
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

}  // namespace numeric_keyboard_widget

// The options are stored before the body runs, because key(), backspaceKey() and buildRow() read
// them.
NumericKeyboardWidget::NumericKeyboardWidget(KeyHandler onKey, NumericKeyboardOptions options, QWidget* parent)
    : QWidget(parent), onKey_(std::move(onKey)), options_(std::move(options)) {
    setObjectName(QStringLiteral("NumericKeyboard"));
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const QStringList& row : {QStringList{"1", "2", "3"}, QStringList{"4", "5", "6"}, QStringList{"7", "8", "9"}}) {
        column->addWidget(buildRow({key(row[0]), key(row[1]), key(row[2])}));
    }
    // Without "00" the left slot is still filled, so every row has three equal columns.
    column->addWidget(buildRow({key(QStringLiteral("00"), options_.showDoubleZero), key(QStringLiteral("0")),
                                backspaceKey()}));
}

NumericKeyboardWidget::~NumericKeyboardWidget() {
    // No picker outlives its keyboard.
    KeyboardLetterPickerOverlay::dismiss();
}

// The list index is the digit, so "7" gives "PQRS". "00" fails the length check, and "0" and "1"
// find empty entries.
QString NumericKeyboardWidget::lettersOf(const QString& digit) {
    static const QStringList letters{{}, {}, "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ"};
    if (digit.size() != 1 || !digit[0].isDigit()) return {};
    return letters.value(digit[0].digitValue());
}

QWidget* NumericKeyboardWidget::buildRow(const QList<QWidget*>& keys) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    // A key size of 25 leaves round(12.5) = 13 free at each end.
    const int margin = static_cast<int>(std::round(options_.keySize / 2));
    layout->setContentsMargins(margin, 0, margin, 0);
    layout->setSpacing(0);
    for (QWidget* key : keys) {
        key->setParent(row);
        // Equal stretch makes the slots equally wide, which lines the columns up across rows.
        layout->addWidget(key, 1);
    }
    return row;
}

QWidget* NumericKeyboardWidget::key(const QString& label, bool visible) {
    using numeric_keyboard_widget::Key;
    if (!visible) {
        // An empty slot of the same width keeps "0" in the middle.
        auto* slot = new QWidget(this);
        slot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        slot->setFixedHeight(Key::heightFor(options_.keySize, options_.letters));
        return slot;
    }
    // Empty when letters are off or the label has none; the key then gets no long-press action.
    const QString letters = options_.letters ? lettersOf(label) : QString();
    auto* key = new Key(label, letters, options_.letters, options_.keySize, this);
    key->setObjectName(QStringLiteral("btn teclado ") + label);
    connect(key, &QAbstractButton::clicked, this, [this, label] { pressed(label); });
    if (!letters.isEmpty()) {
        key->onLongPress = [this, key, letters] { showLetterPicker(key, letters); };
    }
    return key;
}

QWidget* NumericKeyboardWidget::backspaceKey() {
    using numeric_keyboard_widget::Key;
    // Told about the letters' line too, so its height matches the other keys of its row.
    auto* key = new Key(QString(), QString(), options_.letters, options_.keySize, this);
    key->setAccessibleName(QStringLiteral("Apagar"));
    key->setToolTip(QStringLiteral("Apagar"));
    key->setIconPixmap(AppIcons::backspace(static_cast<int>(std::round(options_.keySize)), AppTheme::onSurface()));
    // An empty optional is how the handler learns of a backspace.
    connect(key, &QAbstractButton::clicked, this, [this] { pressed(std::nullopt); });
    return key;
}

// Without a predicate letters are allowed. It is asked again at each hold or typed letter, so its
// answer may change while the keypad is open.
bool NumericKeyboardWidget::lettersAllowed() const {
    return !options_.lettersEnabled || options_.lettersEnabled();
}

void NumericKeyboardWidget::showLetterPicker(QWidget* key, const QString& letters) {
    // By now the key has marked the hold, so a refused letter key types nothing on release, not
    // even its digit.
    if (!lettersAllowed()) return;
    // The picker's callback may run after this widget is gone; the guarded pointer then drops the
    // letter.
    QPointer<NumericKeyboardWidget> self(this);
    KeyboardLetterPickerOverlay::show(key, letters, [self](const QString& letter) {
        if (self) self->pressed(letter);
    });
}

void NumericKeyboardWidget::pressed(const std::optional<QString>& key) {
    // The handler may close the dialog and destroy this widget, so no member is read afterwards
    // unless this pointer is still set.
    QPointer<NumericKeyboardWidget> self(this);
    try {
        onKey_(key);
    } catch (const std::exception& error) {
        // What a tap's handler did not catch goes to the day's log, as any uncaught error does.
        Logger::saveLogFile(error);
    }
    if (self && options_.grabFocus) setFocus(Qt::OtherFocusReason);
}

void NumericKeyboardWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Physical keys reach the keypad from the moment it appears, without a tap first.
    setFocus(Qt::OtherFocusReason);
}

void NumericKeyboardWidget::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // The outer optional says whether the key belongs to the keypad, the inner one carries its
    // value. An empty outer means not ours; a set outer with an empty inner means backspace.
    std::optional<std::optional<QString>> key;
    // Repeats from a held physical key are left out, so one press gives at most one character.
    if (!event->isAutoRepeat()) {
        if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
            key = text;
        } else if (event->key() == Qt::Key_Backspace || text == QStringLiteral("\b")) {
            key = std::optional<QString>();
        } else if (options_.letters && text.size() == 1 && numeric_keyboard_widget::isAsciiLetter(text[0]) &&
                   lettersAllowed()) {
            key = text.toUpper();
        }
    }
    if (!key) {
        // The base class ignores the event, which lets it travel on to the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepted before the handler runs, so a handler that throws does not send the key on to the
    // parent.
    event->accept();
    try {
        onKey_(*key);
    } catch (const std::exception& error) {
        // Unlike a failed tap, a failure here goes to the debug output and not to the log file. No
        // member is touched after the handler, and the focus is left alone.
        qDebug() << "Numeric keyboard: the key handler failed:" << error.what();
    }
}
