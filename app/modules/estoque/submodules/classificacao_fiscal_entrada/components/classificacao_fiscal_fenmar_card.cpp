/*
 * Builds a card entirely in its constructor: an icon beside a title and a description, with an
 * optional button centred below. The four colours are resolved first, because the style sheets and
 * the button all read them. The layout is then filled from the top down, and construction ends
 * early when the line gives no button text, which leaves `botao_` null.
 */
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/components/classificacao_fiscal_fenmar_card.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/dorvak/components/dorvak_icon_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/utils/color_conversion_utils.h"

namespace classificacao_fiscal_fenmar_card {
namespace {

constexpr int kIcone = 40;
const QColor kAzul(0x00, 0x83, 0xB3);

// Absent, empty and blank texts all count as not filled in, so a name of two spaces gives no
// button.
bool preenchido(const std::optional<QString>& texto) { return texto && !texto->trimmed().isEmpty(); }

}  // namespace
}  // namespace classificacao_fiscal_fenmar_card

ClassificacaoFiscalFenmarCard::ClassificacaoFiscalFenmarCard(const ClassificacaoFiscalItemResponseContract& item,
                                                             std::function<void()> onPressed, QWidget* parent)
    : QFrame(parent) {
    using namespace classificacao_fiscal_fenmar_card;
    using ColorConversionUtils::fromHexadecimal;
    // The style sheet below selects by this name. Without the selector the background would also
    // reach the labels, since QLabel is itself a QFrame.
    setObjectName(QStringLiteral("ClassificacaoFiscalFenmarCard"));
    corFundo_ = fromHexadecimal(item.corFundo, kAzul);
    corTitulo_ = fromHexadecimal(item.corTitulo, Qt::white);
    corSubtitulo_ = fromHexadecimal(item.corSubtitulo, Qt::white);
    corBotao_ = fromHexadecimal(item.corBotao.value_or(QString()), Qt::white);
    // HexArgb writes the alpha before the colour, so the default blue becomes #ff0083b3 and a
    // translucent colour keeps its transparency.
    setStyleSheet(QStringLiteral("QFrame#ClassificacaoFiscalFenmarCard { background: %1; border-radius: 8px; }")
                      .arg(corFundo_.name(QColor::HexArgb)));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(12);
    auto* linha = new QHBoxLayout;
    linha->setSpacing(16);
    icone_ = new DorvakIconWidget(item.icone, kIcone, QIcon(AppIcons::infoOutline(kIcone, Qt::white)));
    linha->addWidget(icone_, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(4);
    auto* titulo = new QLabel(item.titulo);
    titulo->setObjectName(QStringLiteral("Título"));
    titulo->setWordWrap(true);
    titulo->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: %1;").arg(corTitulo_.name(QColor::HexArgb)));
    textos->addWidget(titulo);
    auto* subtitulo = new QLabel(item.subtitulo);
    subtitulo->setObjectName(QStringLiteral("Subtítulo"));
    subtitulo->setWordWrap(true);
    subtitulo->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(corSubtitulo_.name(QColor::HexArgb)));
    textos->addWidget(subtitulo);
    linha->addLayout(textos, 1);
    coluna->addLayout(linha);
    if (!preenchido(item.nomeBotao)) return;
    // Read before `onPressed` is moved into the button: a moved-from std::function is left in an
    // unspecified state and could no longer tell whether there was an action.
    const bool habilitado = static_cast<bool>(onPressed);
    botao_ = new ButtonCustomWidget(*item.nomeBotao, corBotao_, corFundo_, std::move(onPressed));
    botao_->setObjectName(*item.nomeBotao);
    botao_->setEnabled(habilitado);
    // The custom button keeps its colours when it cannot be pressed: faded, it no longer looks
    // like one that can.
    if (!habilitado) {
        auto* esmaecido = new QGraphicsOpacityEffect(botao_);
        esmaecido->setOpacity(0.5);
        botao_->setGraphicsEffect(esmaecido);
    }
    botao_->setMinimumWidth(200);
    coluna->addWidget(botao_, 0, Qt::AlignHCenter);
}
