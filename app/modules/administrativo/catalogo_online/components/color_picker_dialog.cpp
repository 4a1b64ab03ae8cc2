/*
 * Lets the user pick a colour by dragging or typing, with cor_ as the one value behind both. A
 * drag goes from SeletorHsv through its callback to setCorDoSeletor, which rewrites the text
 * fields; typing goes through digitouHex or digitouRgb, which move the picker. Neither path sets
 * off the other, since the fields listen to textEdited, which setText does not emit, and mostrar
 * never runs the callback. Confirming closes the route with cor_, and show turns that answer into
 * an optional.
 */
#include "app/modules/administrativo/catalogo_online/components/color_picker_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <functional>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/theme/app_theme.h"

// The HSV picker: saturation grows to the right and value upwards in the area; the hue slider
// under it spans the colour wheel.
class SeletorHsv : public QWidget {
public:
    static constexpr int kLargura = 300;
    static constexpr int kAltura = 210;  // 0.7 of the width
    static constexpr int kEspaco = 12;
    static constexpr int kBarra = 16;

    explicit SeletorHsv(std::function<void(const QColor&)> aoMover) : aoMover_(std::move(aoMover)) {
        setObjectName(QStringLiteral("ColorPickerSeletor"));
        setFixedSize(kLargura, kAltura + kEspaco + kBarra);
        setCursor(Qt::CrossCursor);
    }

    // Moves the markers to a colour set from outside and only repaints. Calling aoMover_ here
    // would rewrite the field the user is typing in.
    void mostrar(const QColor& cor) {
        const QColor hsv = cor.toHsv();
        // A grey has no hue of its own: the slider stays where it was.
        if (hsv.hsvHueF() >= 0) matiz_ = hsv.hsvHueF();
        saturacao_ = hsv.hsvSaturationF();
        valor_ = hsv.valueF();
        update();
    }

    QRect area() const { return QRect(0, 0, kLargura, kAltura); }
    QRect barra() const { return QRect(0, kAltura + kEspaco, kLargura, kBarra); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Three layers make the area: the pure hue, white fading out to the right for the
        // saturation, and black growing downwards for the value. The order matters, as black has
        // to darken the other two.
        p.fillRect(area(), QColor::fromHsvF(matiz_, 1, 1));
        QLinearGradient branco(area().topLeft(), area().topRight());
        branco.setColorAt(0, Qt::white);
        branco.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(area(), branco);
        QLinearGradient preto(area().topLeft(), area().bottomLeft());
        preto.setColorAt(0, QColor(0, 0, 0, 0));
        preto.setColorAt(1, Qt::black);
        p.fillRect(area(), preto);
        QLinearGradient matizes(barra().topLeft(), barra().topRight());
        // Seven stops a sixth of the wheel apart: i = 2 gives hue 1/3, green. The last one goes
        // back to hue 0, so the bar ends in the red it began with.
        for (int i = 0; i <= 6; ++i) matizes.setColorAt(i / 6.0, QColor::fromHsvF(i == 6 ? 0 : i / 6.0, 1, 1));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(matizes);
        p.drawRoundedRect(barra(), kBarra / 2.0, kBarra / 2.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 2));
        p.drawEllipse(QPointF(saturacao_ * kLargura, (1 - valor_) * kAltura), 7, 7);
        p.drawEllipse(QPointF(matiz_ * kLargura, barra().center().y() + 0.5), kBarra / 2.0, kBarra / 2.0);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Decided on the press and kept for the whole drag, so a drag that leaves the area does
        // not jump to the slider. The border is the middle of the gap: 210 + 12 / 2 = 216.
        naBarra_ = event->position().y() > kAltura + kEspaco / 2.0;
        mover(event->position());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) mover(event->position());
    }

private:
    // Turns a point into hue, or into saturation and value, clamped so that a drag outside the
    // widget stays at the edge. In the area, (150, 105) gives saturation 0.5 and value 0.5; y =
    // -20 counts as the top, value 1.
    void mover(QPointF ponto) {
        const double x = std::clamp(ponto.x() / kLargura, 0.0, 1.0);
        if (naBarra_) {
            // Stops just short of a full turn, which would be the same red as hue 0.
            matiz_ = std::min(x, 359.0 / 360.0);
        } else {
            saturacao_ = x;
            valor_ = 1 - std::clamp(ponto.y() / kAltura, 0.0, 1.0);
        }
        update();
        aoMover_(QColor::fromHsvF(matiz_, saturacao_, valor_));
    }

    std::function<void(const QColor&)> aoMover_;
    // Kept as HSV fractions and not as a QColor, so the hue survives while the colour passes
    // through grey or black.
    double matiz_ = 0;
    double saturacao_ = 0;
    double valor_ = 1;
    // True while the current drag belongs to the hue slider.
    bool naBarra_ = false;
};

namespace color_picker_dialog {

QLineEdit* campo(const QString& key, int largura, QWidget* parent) {
    auto* c = new QLineEdit(parent);
    c->setObjectName(key);
    c->setFixedWidth(largura);
    c->setMaxLength(6);
    return c;
}

QLabel* rotuloCinza(const QString& texto) {
    auto* l = new QLabel(texto);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    return l;
}

}  // namespace color_picker_dialog

QColor ColorPickerDialog::corDoHex(const QString& texto) {
    if (texto.isEmpty()) return Qt::white;
    bool ok = false;
    // With "1E90FF" this reads FF1E90FF, an opaque colour. Text that does not parse leaves ok
    // false and ends as white.
    const uint argb = (QStringLiteral("FF") + texto).toUInt(&ok, 16);
    // toUInt takes a leading "0x" and blanks as well: only hexadecimal digits count here.
    static const QRegularExpression digitos(QStringLiteral("^[0-9A-Fa-f]+$"));
    if (!ok || !digitos.match(texto).hasMatch()) return Qt::white;
    return QColor::fromRgba(argb);
}

QString ColorPickerDialog::hexDaCor(const QColor& cor) {
    // rgba() puts the alpha in the top byte, and number() drops leading zeros. Padding to 8 digits
    // before cutting the first 2 keeps the rest in place: 0x00012345 becomes "12345", then
    // "00012345", then "012345".
    return QString::number(cor.rgba(), 16).rightJustified(8, QLatin1Char('0')).mid(2).toUpper();
}

QColor ColorPickerDialog::corDoRgb(const QString& r, const QString& g, const QString& b) {
    // "300" gives 300 & 0xFF = 44, and an empty field gives 0, so QColor always gets a component
    // from 0 to 255.
    const auto componente = [](const QString& texto) { return texto.toInt() & 0xFF; };
    return QColor(componente(r), componente(g), componente(b));
}

// The colour and the title come by value because the coroutine outlives the call. An answer that
// holds no QColor counts as no choice.
QCoro::Task<std::optional<QColor>> ColorPickerDialog::show(QWidget* context, QColor inicial, QString titulo) {
    const RouteAnswer answer = co_await launch(new ColorPickerDialog(context, inicial, titulo));
    if (!answer || !answer->canConvert<QColor>()) co_return std::nullopt;
    co_return answer->value<QColor>();
}

ColorPickerDialog::ColorPickerDialog(QWidget* context, QColor inicial, const QString& titulo)
    : DialogRoute(context), cor_(std::move(inicial)) {
    using namespace color_picker_dialog;
    setObjectName(QStringLiteral("ColorPickerDialog"));
    auto* content = new QWidget;
    auto* coluna = new QVBoxLayout(content);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(16);
    seletor_ = new SeletorHsv([this](const QColor& cor) { setCorDoSeletor(cor); });
    coluna->addWidget(seletor_, 0, Qt::AlignHCenter);

    auto* linha = new QHBoxLayout;
    linha->setSpacing(12);
    modos_ = new QComboBox(content);
    modos_->setObjectName(QStringLiteral("ColorPickerModo"));
    // The order is shared with the pages of entradas_ and with setModo: index 0 is HEX, 1 is RGB.
    modos_->addItems({QStringLiteral("HEX"), QStringLiteral("RGB")});
    modos_->setFixedWidth(60 + 16);
    linha->addWidget(modos_);
    entradas_ = new QStackedWidget(content);

    auto* hexLinha = new QWidget;
    auto* hexLayout = new QHBoxLayout(hexLinha);
    hexLayout->setContentsMargins(0, 0, 0, 0);
    hexLayout->setSpacing(2);
    hexLayout->addWidget(rotuloCinza(QStringLiteral("# ")));
    hex_ = campo(QStringLiteral("ColorPickerHex"), 80, hexLinha);
    hexLayout->addWidget(hex_);
    hexLayout->addStretch(1);
    entradas_->addWidget(hexLinha);

    auto* rgbLinha = new QWidget;
    auto* rgbLayout = new QHBoxLayout(rgbLinha);
    rgbLayout->setContentsMargins(0, 0, 0, 0);
    rgbLayout->setSpacing(6);
    // Lets an empty field through, so a component can be cleared before it is typed again.
    const auto* numeros = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), rgbLinha);
    // Each tuple carries the address of a member, so the loop fills r_, g_ and b_ while it builds
    // the three fields.
    for (auto [letra, key, destino] : {std::tuple{"R", "ColorPickerR", &r_}, std::tuple{"G", "ColorPickerG", &g_},
                                       std::tuple{"B", "ColorPickerB", &b_}}) {
        rgbLayout->addWidget(rotuloCinza(QString::fromLatin1(letra)));
        *destino = campo(QString::fromLatin1(key), 60, rgbLinha);
        (*destino)->setPlaceholderText(QStringLiteral("0"));
        (*destino)->setValidator(numeros);
        (*destino)->setInputMethodHints(Qt::ImhDigitsOnly);
        rgbLayout->addWidget(*destino);
        connect(*destino, &QLineEdit::textEdited, this, &ColorPickerDialog::digitouRgb);
    }
    entradas_->addWidget(rgbLinha);
    linha->addWidget(entradas_, 1);
    coluna->addLayout(linha);

    connect(hex_, &QLineEdit::textEdited, this, &ColorPickerDialog::digitouHex);
    // Connected only now because addItems moves the index from -1 to 0: reacting to that would run
    // setModo before the pages and the fields exist.
    connect(modos_, &QComboBox::currentIndexChanged, this,
            [this](int indice) { setModo(indice == 1 ? Modo::rgb : Modo::hex); });

    DefaultDialogOptions options;
    options.title = titulo;
    options.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"),
                                                                   [this] { closeRoute(QVariant::fromValue(cor_)); })};
    setCard(new DefaultDialog(content, options));
    // The picker and the fields get the starting colour last, once all of them are built.
    seletor_->mostrar(cor_);
    preencher();
}

void ColorPickerDialog::setModo(Modo modo) {
    modo_ = modo;
    const int indice = modo == Modo::rgb ? 1 : 0;
    // Changing the index makes the combo call setModo again; that inner call finds the index
    // already equal and goes no further round.
    if (modos_->currentIndex() != indice) modos_->setCurrentIndex(indice);
    entradas_->setCurrentIndex(indice);
    preencher();
}

void ColorPickerDialog::setCorDoSeletor(const QColor& cor) {
    cor_ = cor;
    preencher();
}

// Writes only the fields of the current mode. The hidden ones may be out of date, which is why
// setModo calls this after each switch.
void ColorPickerDialog::preencher() {
    if (modo_ == Modo::hex) {
        hex_->setText(hexDaCor(cor_));
    } else {
        r_->setText(QString::number(cor_.red()));
        g_->setText(QString::number(cor_.green()));
        b_->setText(QString::number(cor_.blue()));
    }
}

// Leaves the field as typed: calling preencher here would replace half-typed text with six digits
// at every key.
void ColorPickerDialog::digitouHex() {
    cor_ = corDoHex(hex_->text());
    seletor_->mostrar(cor_);
}

// As with the hexadecimal field, a typed 300 stays on show while the colour uses 44.
void ColorPickerDialog::digitouRgb() {
    cor_ = corDoRgb(r_->text(), g_->text(), b_->text());
    seletor_->mostrar(cor_);
}
