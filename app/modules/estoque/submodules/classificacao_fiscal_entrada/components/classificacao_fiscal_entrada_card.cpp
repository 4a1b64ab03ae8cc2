/*
 * Draws one card from a classification item: an icon and title in a row, a subtitle below and,
 * when the item names one, a button at the bottom right. The constructor settles the colours
 * first, since the styles, the icons and the title's HTML all use them, then builds the widgets
 * from top to bottom. The caller's callback decides whether the button can be pressed.
 */
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/components/classificacao_fiscal_entrada_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modules/dorvak/components/dorvak_icon_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/utils/color_conversion_utils.h"

namespace classificacao_fiscal_entrada_card {
namespace {

constexpr int kIcone = 20;
const QColor kCinza(0xE1, 0xE1, 0xE6);
const QColor kAzul(0x00, 0x83, 0xB3);

// A text of blanks alone counts as missing.
bool preenchido(const std::optional<QString>& texto) { return texto && !texto->trimmed().isEmpty(); }

}  // namespace
}  // namespace classificacao_fiscal_entrada_card

ClassificacaoFiscalEntradaCard::ClassificacaoFiscalEntradaCard(const ClassificacaoFiscalItemResponseContract& item,
                                                               std::function<void()> onPressed, QWidget* parent)
    : QFrame(parent) {
    using namespace classificacao_fiscal_entrada_card;
    using ColorConversionUtils::fromHexadecimal;
    setObjectName(QStringLiteral("ClassificacaoFiscalEntradaCard"));
    corFundo_ = fromHexadecimal(item.corFundo, kCinza);
    // Has to be set before corQuantidade_ and corBotao_, which take the title's colour as their
    // default.
    corTitulo_ = fromHexadecimal(item.corTitulo, kAzul);
    corQuantidade_ = fromHexadecimal(item.corQuantidade.value_or(QString()), corTitulo_);
    corSubtitulo_ = fromHexadecimal(item.corSubtitulo, Qt::black);
    corBotao_ = fromHexadecimal(item.corBotao.value_or(QString()), corTitulo_);
    titulo_ = item.titulo;
    if (item.quantidade) titulo_ += QStringLiteral(": ") + QString::number(*item.quantidade);
    // The selector uses the object name set above, so the background applies to this frame and not
    // to the labels inside it, which are QFrames too. HexArgb keeps the colour's transparency.
    setStyleSheet(QStringLiteral("QFrame#ClassificacaoFiscalEntradaCard { background: %1; border-radius: 8px; }")
                      .arg(corFundo_.name(QColor::HexArgb)));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 16, 16, 12);
    coluna->setSpacing(6);
    auto* linha = new QHBoxLayout;
    linha->setSpacing(10);
    icone_ = new DorvakIconWidget(item.icone, kIcone, QIcon(AppIcons::infoOutline(kIcone, corTitulo_)));
    linha->addWidget(icone_, 0, Qt::AlignTop);
    auto* titulo = new QLabel;
    titulo->setObjectName(QStringLiteral("Título"));
    titulo->setWordWrap(true);
    titulo->setTextFormat(Qt::RichText);
    // The label reads its text as HTML, so the title is escaped: "A < B" becomes "A &lt; B"
    // instead of opening a tag. The quantity gets a span of its own to have its own colour.
    QString html = item.titulo.toHtmlEscaped();
    if (item.quantidade)
        html += QStringLiteral(": <span style=\"color: %1;\">%2</span>").arg(corQuantidade_.name(QColor::HexArgb)).arg(*item.quantidade);
    titulo->setText(html);
    titulo->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: %1;").arg(corTitulo_.name(QColor::HexArgb)));
    linha->addWidget(titulo, 1);
    coluna->addLayout(linha);
    auto* subtitulo = new QLabel(item.subtitulo);
    subtitulo->setObjectName(QStringLiteral("Subtítulo"));
    subtitulo->setWordWrap(true);
    subtitulo->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(corSubtitulo_.name(QColor::HexArgb)));
    coluna->addWidget(subtitulo);
    // Cards side by side keep their buttons on one line at the bottom.
    coluna->addStretch(1);
    // An item without a button name ends here, so anything a card needs without a button must be
    // built above this line.
    if (!preenchido(item.nomeBotao)) return;
    botao_ = new QPushButton(*item.nomeBotao);
    botao_->setObjectName(*item.nomeBotao);
    botao_->setProperty("variant", QStringLiteral("text"));
    botao_->setCursor(Qt::PointingHandCursor);
    botao_->setIconSize(QSize(18, 18));
    botao_->setIcon(AppIcons::openInNew(18, corBotao_));
    botao_->setStyleSheet(QStringLiteral("QPushButton { color: %1; } QPushButton:disabled { color: #9E9E9E; }")
                              .arg(corBotao_.name(QColor::HexArgb)));
    // Without a callback the button still shows, but disabled and grey. The test must come before
    // the connect below, which moves onPressed away.
    botao_->setEnabled(static_cast<bool>(onPressed));
    // With the card as context, the connection ends when the card is destroyed.
    if (onPressed) connect(botao_, &QPushButton::clicked, this, std::move(onPressed));
    coluna->addWidget(botao_, 0, Qt::AlignRight);
}

// Plain text with the quantity, such as "Itens: 3"; the label's own text holds HTML.
QString ClassificacaoFiscalEntradaCard::titulo() const { return titulo_; }
