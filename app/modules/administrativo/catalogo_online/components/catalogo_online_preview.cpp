/*
 * Builds a fixed sample card, with the name and either the price or the unavailable tag on the
 * left and the picture on the right. The constructor puts everything together once, and
 * `indisponivel` decides both the left column and, through imagem(), whether the picture carries a
 * badge. Nothing is updated afterwards, so another state needs a new widget. The helpers in the
 * namespace supply the elided name, the soft border colour and its style sheet form.
 */
#include "app/modules/administrativo/catalogo_online/components/catalogo_online_preview.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/modules/administrativo/catalogo_online/components/catalogo_online_icons.h"
#include "app/modules/administrativo/catalogo_online/components/catalogo_online_textos.h"
#include "app/shared/components/buttons/enum_background_color_default_container.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace catalogo_online_preview {

// Side of the square picture, in pixels; the badge is placed from it as well.
constexpr int kImagem = 100;

// One line, cut with an ellipsis as the card narrows; text() keeps the whole name.
class NomeElidido : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's painting altogether, so the font and the colour are taken from the widget
    // by hand. The cut is worked out at each paint from the current width, so the name grows back
    // when the card widens.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(foregroundRole()));
        p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
    }
};

// Light grey at 35% opacity, shared by the card's border and the picture placeholder so that both
// look equally faint.
QColor bordaSuave() {
    QColor cor = AppTheme::lightGrey();
    cor.setAlphaF(0.35);
    return cor;
}

// Writes the colour with its alpha for a style sheet; QColor::name() alone gives #RRGGBB and would
// make the soft colours opaque.
QString rgba(const QColor& cor) {
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(cor.red()).arg(cor.green()).arg(cor.blue()).arg(cor.alphaF());
}

// The picture placeholder, and on it, at the bottom centre, the low-stock badge.
QWidget* imagem(bool indisponivel) {
    auto* area = new QWidget;
    // The badge hangs over the picture's lower edge: it starts at 100 - 12 = 88 and is 24 high, so
    // it ends at 112. The area needs those 12 extra pixels or the badge would be cut; without a
    // badge it stays at 100.
    area->setFixedSize(kImagem, kImagem + (indisponivel ? 0 : 12));
    auto* placeholder = new QLabel(area);
    placeholder->setPixmap(CatalogoOnlineIcons::imagem(kImagem, bordaSuave()));
    placeholder->setGeometry(0, 0, kImagem, kImagem);
    if (indisponivel) return area;
    auto* selo = new QFrame(area);
    selo->setObjectName(QStringLiteral("PreviewUltimasUnidades"));
    selo->setGeometry(0, kImagem - 12, kImagem, 24);
    // The rule names the object because QLabel is a QFrame too: a bare QFrame rule would also give
    // the flame and the text a background of their own.
    selo->setStyleSheet(QStringLiteral("QFrame#PreviewUltimasUnidades { background: %1; border-radius: 8px; }")
                            .arg(AppTheme::error().name()));
    auto* linha = new QHBoxLayout(selo);
    linha->setContentsMargins(6, 0, 6, 0);
    linha->setSpacing(3);
    auto* chama = new QLabel;
    chama->setPixmap(CatalogoOnlineIcons::chama(14, Qt::white));
    auto* texto = new QLabel(QStringLiteral("Últimas un."));
    texto->setStyleSheet(QStringLiteral("color: white; font-size: 12px; font-weight: 600;"));
    // This stretch and the equal one at the end keep the flame and the text together in the
    // middle.
    linha->addStretch(1);
    linha->addWidget(chama);
    linha->addWidget(texto);
    linha->addStretch(1);
    return area;
}

}  // namespace catalogo_online_preview

CatalogoOnlinePreview::CatalogoOnlinePreview(const QString& descricao, bool indisponivel, QWidget* parent) : QWidget(parent) {
    using namespace catalogo_online_preview;
    setObjectName(QStringLiteral("CatalogoOnlinePreview"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(4);
    auto* titulo = new QLabel(QStringLiteral("Pré-visualização"));
    titulo->setStyleSheet(QStringLiteral("font-weight: 500;"));
    coluna->addWidget(titulo);
    auto* descricaoLabel = CatalogoOnlineTextos::pequeno(descricao);
    descricaoLabel->setObjectName(QStringLiteral("PreviewDescricao"));
    coluna->addWidget(descricaoLabel);
    coluna->addSpacing(8);

    auto* cartao = new QFrame;
    cartao->setObjectName(QStringLiteral("PreviewCartao"));
    // Tied to the object name for the same reason as the badge: otherwise the labels inside the
    // card would each get the border.
    cartao->setStyleSheet(QStringLiteral("QFrame#PreviewCartao { border: 1px solid %1; border-radius: 16px; }")
                              .arg(rgba(bordaSuave())));
    auto* linha = new QHBoxLayout(cartao);
    linha->setContentsMargins(16, 16, 16, 16);
    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(8);
    const QString estiloNome = QStringLiteral("font-size: 20px; font-weight: 600;");
    auto* nome = new NomeElidido;
    nome->setStyleSheet(estiloNome);
    // An explicit minimum takes the place of the label's own, which is the width of the whole
    // text; without it the layout would not let the name shrink enough to be cut.
    nome->setMinimumWidth(40);
    nome->setText(QStringLiteral("Refrigerante Coca Cola 600ml"));
    nome->setObjectName(QStringLiteral("PreviewNome"));
    // The column takes the card's room beside the picture, so the name is cut only when the card
    // is too narrow for it, not to the width of the tag below it.
    nome->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    esquerda->addWidget(nome);
    if (indisponivel) {
        auto* tag = new QLabel(QStringLiteral("Indisponível"));
        tag->setObjectName(QStringLiteral("PreviewIndisponivel"));
        tag->setAlignment(Qt::AlignCenter);
        // A fixed width with left alignment keeps the tag a small pill instead of a bar across the
        // column.
        tag->setFixedWidth(112);
        tag->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 4px; color: %2;")
                               .arg(rgba(getColor(EnumBackgroundColorDefaultContainer::informacao, 0.15)),
                                    getColor(EnumBackgroundColorDefaultContainer::informacao).name()));
        esquerda->addWidget(tag, 0, Qt::AlignLeft);
    } else {
        auto* preco = new QLabel(DoubleExtension::money(6));
        preco->setObjectName(QStringLiteral("PreviewPreco"));
        preco->setStyleSheet(estiloNome);
        esquerda->addWidget(preco);
    }
    esquerda->addStretch(1);
    // Only the left column stretches; the picture keeps its fixed size and the column gets all the
    // remaining width.
    linha->addLayout(esquerda, 1);
    linha->addWidget(imagem(indisponivel), 0, Qt::AlignVCenter);
    coluna->addWidget(cartao);
}
