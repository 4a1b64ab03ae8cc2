/*
 * Draws the fiscal classification card from one set of widgets built in the constructor and
 * refilled on each status change. Setting a status first clears the button, then picks icon, texts
 * and colours for that status and hands them to a helper that repaints the card; a second helper
 * brings the button back where there is something to open. The button is connected once and runs
 * whichever action was stored last.
 */
#include "app/modules/produto/components/classificacao_fiscal_produto_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modules/dorvak/components/dorvak_icon_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/utils/color_conversion_utils.h"

namespace classificacao_fiscal_produto_card {
namespace {

constexpr int kIcone = 20;
const QColor kAzul(0x00, 0x83, 0xB3);
const QColor kCinzaEscuro(0x61, 0x61, 0x61);
const QColor kFundoResposta(0xE1, 0xE1, 0xE6);
const QColor kVermelho(0xD3, 0x2F, 0x2F);

QColor pretoTexto() { return QColor(0, 0, 0, 222); }  // black at 87 %

// The label has no parent yet; the layout of the card adopts it when the icon is inserted in the
// title row.
QLabel* iconeDe(const QPixmap& pixmap) {
    auto* label = new QLabel;
    label->setFixedSize(kIcone, kIcone);
    label->setPixmap(pixmap);
    return label;
}

// Writes the alpha as a fraction, the form used here in the style sheets: the text black with
// alpha 222 gives 222 / 255, about 0.87, and an opaque colour gives 1.
QString corCss(const QColor& cor) {
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(cor.red()).arg(cor.green()).arg(cor.blue()).arg(cor.alphaF());
}

// False for an absent text and for one made only of blanks.
bool preenchido(const std::optional<QString>& texto) { return texto && !texto->trimmed().isEmpty(); }

}  // namespace
}  // namespace classificacao_fiscal_produto_card

ClassificacaoFiscalProdutoCard::ClassificacaoFiscalProdutoCard(std::function<void()> onMostrarDetalhesErro,
                                                               std::function<void()> onAbrirFenmar, QWidget* parent)
    : QWidget(parent), onMostrarDetalhesErro_(std::move(onMostrarDetalhesErro)), onAbrirFenmar_(std::move(onAbrirFenmar)) {
    setObjectName(QStringLiteral("Card classificação fiscal"));
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 16);
    cartao_ = new QFrame;
    // The style sheet set later selects the frame by this name, so the two must change together.
    cartao_->setObjectName(QStringLiteral("CartaoClassificacaoFiscal"));
    externo->addWidget(cartao_);
    auto* coluna = new QVBoxLayout(cartao_);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(6);
    linhaTitulo_ = new QHBoxLayout;
    linhaTitulo_->setSpacing(12);
    titulo_ = new QLabel;
    titulo_->setObjectName(QStringLiteral("Título classificação fiscal"));
    titulo_->setProperty("role", QStringLiteral("bodyLarge"));
    titulo_->setWordWrap(true);
    linhaTitulo_->addWidget(titulo_, 1);
    coluna->addLayout(linhaTitulo_);
    texto_ = new QLabel;
    texto_->setObjectName(QStringLiteral("Texto classificação fiscal"));
    texto_->setWordWrap(true);
    coluna->addWidget(texto_);
    botao_ = new QPushButton;
    botao_->setProperty("variant", QStringLiteral("text"));
    botao_->setCursor(Qt::PointingHandCursor);
    botao_->setIconSize(QSize(18, 18));
    // The action is looked up at the time of the click, so changing status needs no reconnecting.
    // An empty action makes the click do nothing.
    connect(botao_, &QPushButton::clicked, this, [this] {
        if (acaoBotao_) acaoBotao_();
    });
    coluna->addWidget(botao_, 0, Qt::AlignRight);
    // Must stay last: it fills the title row, texts and button created above.
    setEstado(EnumClassificacaoFiscalProdutoStatus::defaultValue, std::nullopt);
}

QPixmap ClassificacaoFiscalProdutoCard::iconeResposta(const QString& base64) {
    return DorvakIconWidget::imagemDe(base64, classificacao_fiscal_produto_card::kIcone);
}

// Can be called any number of times and in any order of statuses, since nothing from the previous
// face is relied on. The answer is read only for the success status and ignored for the others.
void ClassificacaoFiscalProdutoCard::setEstado(EnumClassificacaoFiscalProdutoStatus status,
                                               const std::optional<ClassificacaoFiscalProdutoResponseContract>& resposta) {
    using namespace classificacao_fiscal_produto_card;
    using ColorConversionUtils::fromHexadecimal;
    // Cleared before the switch, so a face that offers no button cannot keep the label or action
    // of the one before it. After an error, for instance, loading shows no "Conferir".
    botao_->hide();
    acaoBotao_ = nullptr;
    switch (status) {
    case EnumClassificacaoFiscalProdutoStatus::carregando: {
        auto* progresso = new CircularProgressIndicator(kIcone, 2.0);
        progresso->setObjectName(QStringLiteral("Carregando classificação fiscal"));
        mostrar(progresso, QStringLiteral("Carregando..."), kCinzaEscuro, QStringLiteral("Aguarde a atualização."), kCinzaEscuro,
                Qt::white);
        return;
    }
    case EnumClassificacaoFiscalProdutoStatus::sucesso:
        if (resposta) {
            QLabel* icone = nullptr;
            // Three outcomes: no icon or a blank one gives the Fenmar icon, one that decodes is
            // shown as sent, and one that does not decode gives the information icon. Each label
            // gets its own object name, which tells the cases apart.
            if (!resposta->icone || resposta->icone->trimmed().isEmpty()) {
                icone = iconeDe(AppIcons::fenmar(kIcone));
                icone->setObjectName(QStringLiteral("Ícone Fenmar"));
            } else if (const QPixmap imagem = iconeResposta(*resposta->icone); !imagem.isNull()) {
                icone = iconeDe(imagem);
                icone->setObjectName(QStringLiteral("Ícone da resposta"));
            } else {
                icone = iconeDe(AppIcons::infoOutline(kIcone, kCinzaEscuro));
                icone->setObjectName(QStringLiteral("Ícone informação"));
            }
            // Each colour is passed with its own default, so one invalid colour does not affect
            // the others or the texts.
            mostrar(icone, resposta->titulo, fromHexadecimal(resposta->corTitulo, kAzul), resposta->subtitulo,
                    fromHexadecimal(resposta->corSubtitulo, pretoTexto()), fromHexadecimal(resposta->corFundo, kFundoResposta));
            // Both the label and the link must be filled in; a button name with a blank link shows
            // no button. The link itself is not passed on: the click runs the callback given to
            // the constructor.
            if (preenchido(resposta->nomeBotao) && preenchido(resposta->urlRedirecionamento))
                mostrarBotao(*resposta->nomeBotao, fromHexadecimal(resposta->corBotao.value_or(QString()), kAzul), onAbrirFenmar_);
            return;
        }
        // Success without an answer has nothing to show, so it takes the error face, including the
        // button that opens the details.
        [[fallthrough]];
    case EnumClassificacaoFiscalProdutoStatus::erro: {
        QLabel* icone = iconeDe(AppIcons::errorOutline(kIcone, kVermelho));
        icone->setObjectName(QStringLiteral("Ícone erro"));
        mostrar(icone, QStringLiteral("Houve um erro"), kVermelho, QStringLiteral("Aguarde um instante e verifique novamente."),
                Qt::black, Qt::white);
        mostrarBotao(QStringLiteral("Conferir"), kVermelho, onMostrarDetalhesErro_);
        return;
    }
    // Leaves the switch for the face drawn below it, the same one the constructor starts with.
    case EnumClassificacaoFiscalProdutoStatus::defaultValue: break;
    }
    QLabel* icone = iconeDe(AppIcons::fenmar(kIcone));
    icone->setObjectName(QStringLiteral("Ícone Fenmar"));
    mostrar(icone, QStringLiteral("Fenmar"), kAzul, QStringLiteral("O produto será analisado após ser cadastrado."), kCinzaEscuro,
            Qt::white);
}

// Takes over the icon and replaces the previous one; the icon must not be null, since it goes
// straight into the layout.
void ClassificacaoFiscalProdutoCard::mostrar(QWidget* icone, const QString& titulo, const QColor& corTitulo, const QString& texto,
                                             const QColor& corTexto, const QColor& fundo) {
    using classificacao_fiscal_produto_card::corCss;
    if (icone_) {
        linhaTitulo_->removeWidget(icone_);
        // The old icon leaves the layout now but is deleted only when control returns to the event
        // loop, so events still pending for it do not meet a destroyed object.
        icone_->deleteLater();
    }
    icone_ = icone;
    linhaTitulo_->insertWidget(0, icone_, 0, Qt::AlignTop);
    // A white card keeps a hairline edge so it stands out of the white form behind it.
    const QString borda = fundo == QColor(Qt::white) ? QStringLiteral("border: 1px solid #E0E0E0;") : QStringLiteral("border: none;");
    // The name in the selector matters: QLabel derives from QFrame, so a bare QFrame rule would
    // also paint the background and border on the labels inside.
    cartao_->setStyleSheet(QStringLiteral("QFrame#CartaoClassificacaoFiscal { background: %1; border-radius: 8px; %2 }")
                               .arg(corCss(fundo), borda));
    titulo_->setText(titulo);
    titulo_->setStyleSheet(QStringLiteral("font-weight: 600; color: %1;").arg(corCss(corTitulo)));
    texto_->setText(texto);
    texto_->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(corCss(corTexto)));
}

// Undoes the hiding done at the start of a status change, so it has to run after it.
void ClassificacaoFiscalProdutoCard::mostrarBotao(const QString& rotulo, const QColor& cor, const std::function<void()>& acao) {
    using classificacao_fiscal_produto_card::corCss;
    botao_->setText(rotulo);
    // The object name follows the label, so the button is found under the text it currently shows.
    botao_->setObjectName(rotulo);
    botao_->setIcon(AppIcons::openInNew(18, cor));
    botao_->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(corCss(cor)));
    acaoBotao_ = acao;
    botao_->show();
}
