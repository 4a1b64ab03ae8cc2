/*
 * Lays out a single child inside a centred frame by hand, as the outer widget has no layout. A
 * parent layout first asks heightForWidth how tall the box must be; the resize that follows runs
 * place(), which picks the card or bare look and positions the frame. Both ask isCardAt, so the
 * measured height and the drawn look agree for a given width. The margin lies outside the frame,
 * while the padding lies inside it as the contents margins of the frame's own layout.
 */
#include "app/shared/components/buttons/center_box.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/shared/components/buttons/highlight_scale_effect.h"
#include "app/shared/components/theme/app_theme.h"

CenterBox* CenterBox::cartao(const QString& titulo, const QList<QWidget*>& filhos) {
    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    if (!titulo.isEmpty()) {
        auto* cabecalho = new QLabel(titulo);
        cabecalho->setFont(AppTheme::current().font(16, QFont::DemiBold));
        layout->addWidget(cabecalho);
    }
    for (QWidget* filho : filhos) {
        const bool opcao = qobject_cast<QCheckBox*>(filho) || qobject_cast<QRadioButton*>(filho);
        // The empty alignment lets a child fill the row's width; AlignLeft would hold it to its
        // size hint.
        layout->addWidget(filho, 0, opcao ? Qt::AlignLeft : Qt::Alignment());
    }
    return cartao(conteudo);
}

CenterBox* CenterBox::cartao(QWidget* conteudo) {
    return new CenterBox(conteudo, {.behavior = BoxBehavior::card, .margin = {0, 0, 0, 15}});
}

CenterBox::CenterBox(QWidget* child, CenterBoxOptions options, QWidget* parent)
    : QWidget(parent), child_(child), options_(options), card_(new QFrame(this)) {
    card_->setObjectName(QStringLiteral("CenterBoxCard"));
    cardLayout_ = new QVBoxLayout(card_);
    cardLayout_->setContentsMargins(0, 0, 0, 0);
    // Adding the child to the layout makes the frame its parent, so the child is destroyed with
    // the box.
    if (child_) cardLayout_->addWidget(child_);
    highlight_ = new HighlightScaleEffect(card_);
    // The effect sits on the frame, not on the whole box, so a pulse leaves the margin out, and
    // the frame owns the effect from here on.
    card_->setGraphicsEffect(highlight_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

bool CenterBox::isCardAt(int width) const {
    switch (options_.behavior) {
    case BoxBehavior::card: return true;
    // The comparison is strict: with a maximum of 800, a width of 800 is still bare and 801 is a
    // card.
    case BoxBehavior::cardDinamico: return width > options_.maxWidth;
    case BoxBehavior::semCard: return false;
    }
    return false;
}

QSize CenterBox::sizeHint() const {
    const QSize inner = child_ ? child_->sizeHint() : QSize();
    const QMargins around = options_.margin + options_.padding;
    return {std::min(options_.maxWidth, inner.width() + around.left() + around.right()),
            inner.height() + around.top() + around.bottom()};
}

int CenterBox::heightForWidth(int width) const {
    const bool card = isCardAt(width);
    const QMargins around = card ? options_.margin + options_.padding : QMargins();
    // The child is measured at the width it will really get. With the default options, 1000 gives
    // a card and 800 - 40 - 40 = 720 for the child, while 600 gives no card and the full 600.
    const int boxWidth = std::min(width, options_.maxWidth) - around.left() - around.right();
    int inner = 0;
    if (child_) inner = child_->hasHeightForWidth() ? child_->heightForWidth(boxWidth) : child_->sizeHint().height();
    int height = inner + around.top() + around.bottom();
    if (options_.fullHeight && window()) {
        // This only raises the height, so content taller than the window keeps its own height.
        height = std::max(height, window()->height() - 56 - options_.margin.top() - options_.margin.bottom());
    }
    return height;
}

bool CenterBox::event(QEvent* event) {
    // The box has no layout of its own, so a change of its content's size reaches it only as
    // this request; passed on, the page makes room for the content (or takes it back) instead of
    // squeezing it into the height it had first. Qt drops that request while the box is hidden
    // (a page filled behind its loading screen), so a box shown again asks for its size anew.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) updateGeometry();
    return QWidget::event(event);
}

void CenterBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void CenterBox::place() {
    const bool card = isCard();
    // The "placed" property forces the first pass: lastCard_ starts as false, so a box that begins
    // bare would otherwise never get its style. Later resizes restyle only when the look changes.
    if (card != lastCard_ || !card_->property("placed").toBool()) {
        card_->setProperty("placed", true);
        lastCard_ = card;
        cardLayout_->setContentsMargins(card ? options_.padding : QMargins());
        // The object name in the selector keeps the background off nested frames and labels, since
        // QLabel is a QFrame too.
        card_->setStyleSheet(card ? QStringLiteral("QFrame#CenterBoxCard { background: %1; border-radius: 18px; }")
                                        .arg(AppTheme::surface().name())
                                  : QStringLiteral("QFrame#CenterBoxCard { background: transparent; }"));
    }
    const int boxWidth = std::min(width(), options_.maxWidth);
    QRect box((width() - boxWidth) / 2, 0, boxWidth, height());
    // With the default options and a width of 1000, the box starts as 800 wide at x = 100 and ends
    // as 768 wide at x = 116. The padding then leaves 720, the width heightForWidth measured.
    if (card) box = box.marginsRemoved(options_.margin);
    card_->setGeometry(box);
}
