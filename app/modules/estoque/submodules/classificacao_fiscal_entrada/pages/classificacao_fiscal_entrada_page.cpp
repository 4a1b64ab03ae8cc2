/*
 * Shows the classification of an entry in a stack of views: waiting at index 0, error at index 1,
 * and the result cards, which are built only once there is an answer. The first show starts the
 * request, and each `changed` of the controller leads to `mostrar`, which picks the view from the
 * status and the result. Counted cards sit in a grid that is laid out again when a resize changes
 * the number of columns. The footer with the finishing button lies outside the stack, so it stays
 * available in every view; finishing pops the route with the finished entry.
 */
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/pages/classificacao_fiscal_entrada_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/components/classificacao_fiscal_entrada_card.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/components/classificacao_fiscal_fenmar_card.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/controllers/classificacao_fiscal_entrada_controller.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/enums/tipo_acesso_fenmar.h"
#include "app/modules/estoque/submodules/entrada/stores/entrada_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace classificacao_fiscal_entrada_page {
namespace {

// The width from which two counted cards share a row.
constexpr int kLarguraDuasColunas = 600;
constexpr int kMargem = 16;

QLabel* textoCentrado(const QString& texto, const QString& chave) {
    auto* label = new QLabel(texto);
    label->setObjectName(chave);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// What a card's button does: the link opened in the front end the way its kind asks; a link the
// system refuses, or a browser that cannot open it, shows its message.
std::function<void()> abrirLink(QWidget* pagina, TipoAcessoFenmar tipo, const std::optional<QString>& link) {
    // An empty function tells the card that there is no action, and the card then disables its
    // button.
    if (!link || link->trimmed().isEmpty()) return {};
    // The link is copied and the page is held weakly, so the action depends neither on the item it
    // came from nor on the page still being there when an error has to be shown.
    return [pagina = QPointer<QWidget>(pagina), tipo, endereco = *link] {
        try {
            TipoAcessoFenmarHelper::abrir(tipo, endereco);
        } catch (const std::exception& e) {
            if (pagina) ErrorDialog::show(pagina, e);
        }
    };
}

}  // namespace
}  // namespace classificacao_fiscal_entrada_page

ClassificacaoFiscalEntradaPage::ClassificacaoFiscalEntradaPage(std::shared_ptr<ClassificacaoFiscalEntradaController> controller,
                                                               std::shared_ptr<EntradaStore> entrada,
                                                               QList<GerenciaCustoDto> gerenciaCustos, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), entrada_(std::move(entrada)), gerenciaCustos_(std::move(gerenciaCustos)) {
    using namespace classificacao_fiscal_entrada_page;
    setObjectName(QStringLiteral("ClassificacaoFiscalEntradaPage"));
    // A subclass of QWidget does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ClassificacaoFiscalEntradaPage { background: %1; }").arg(AppTheme::surface().name()));

    corpo_ = new QStackedWidget;
    auto* aguardando = new QWidget;
    aguardando->setObjectName(QStringLiteral("ClassificacaoFiscalAguardando"));
    auto* colunaAguardando = new QVBoxLayout(aguardando);
    colunaAguardando->setContentsMargins(kMargem, kMargem, kMargem, kMargem);
    colunaAguardando->addStretch(1);
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::fenmar(48));
    icone->setFixedSize(48, 48);
    colunaAguardando->addWidget(icone, 0, Qt::AlignHCenter);
    colunaAguardando->addSpacing(16);
    colunaAguardando->addWidget(
        textoCentrado(QStringLiteral("Aguarde enquanto verificamos a classificação fiscal dos produtos"), QStringLiteral("TextoAguarde")));
    colunaAguardando->addStretch(1);
    // The order of adding fixes the indexes `mostrar` uses: this view is 0 and the error view,
    // added next, is 1.
    corpo_->addWidget(aguardando);

    auto* erro = new QWidget;
    erro->setObjectName(QStringLiteral("ClassificacaoFiscalErro"));
    auto* colunaErro = new QVBoxLayout(erro);
    colunaErro->setContentsMargins(kMargem, kMargem, kMargem, kMargem);
    colunaErro->addStretch(1);
    colunaErro->addWidget(textoCentrado(QStringLiteral("Não foi possível consultar a classificação fiscal."), QStringLiteral("TextoErro")));
    auto* detalhes = new QPushButton(QStringLiteral("Ver detalhes"));
    detalhes->setObjectName(QStringLiteral("Ver detalhes"));
    detalhes->setProperty("variant", QStringLiteral("text"));
    detalhes->setCursor(Qt::PointingHandCursor);
    connect(detalhes, &QPushButton::clicked, this, &ClassificacaoFiscalEntradaPage::verDetalhes);
    colunaErro->addWidget(detalhes, 0, Qt::AlignHCenter);
    colunaErro->addStretch(1);
    corpo_->addWidget(erro);

    // `this->` is needed because the local variable hides the method of the same name. The
    // returned task is dropped: a QCoro task starts at once and runs on by itself, and `finalizar`
    // handles its own errors.
    auto* finalizar = new ButtonWidget([this] { this->finalizar(); }, QStringLiteral("Finalizar"), {.key = QStringLiteral("BtnFinalizar")});
    auto* rodape = new QWidget;
    auto* linhaRodape = new QHBoxLayout(rodape);
    linhaRodape->setContentsMargins(kMargem, 8, kMargem, kMargem);
    linhaRodape->addWidget(finalizar);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(new AppBarWidget(QStringLiteral("Classificação fiscal")));
    coluna->addWidget(corpo_, 1);
    coluna->addWidget(rodape);
    // With the page as receiver the connection ends with it, though the shared controller may live
    // longer.
    connect(controller_.get(), &ClassificacaoFiscalEntradaController::changed, this, &ClassificacaoFiscalEntradaPage::mostrar);
    // Shows the state the controller already has, which need not be the initial one. The stack
    // must be complete by now.
    mostrar();
}

ClassificacaoFiscalEntradaPage::~ClassificacaoFiscalEntradaPage() = default;

void ClassificacaoFiscalEntradaPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; only the first one may start the
    // request.
    if (iniciado_) return;
    iniciado_ = true;
    // Waits for the event loop, so the request starts after the show event has been handled. With
    // `this` as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Keeps the controller alive while `classificar` runs up to its first suspension; after
        // that the coroutine watches for the controller's end itself.
        std::shared_ptr<ClassificacaoFiscalEntradaController> c = controller_;
        c->classificar(entrada_->toDto());
    });
}

void ClassificacaoFiscalEntradaPage::mostrar() {
    using Status = EnumClassificacaoFiscalEntradaStatus;
    const Status status = controller_->status();
    const bool comItens = controller_->resultado().has_value();
    if (status == Status::sucesso && comItens) {
        // The cards are built once and reused by later calls.
        if (!resultado_) {
            resultado_ = resultado();
            corpo_->addWidget(resultado_);
        }
        corpo_->setCurrentWidget(resultado_);
        return;
    }
    // A success without a result is shown as an error, and `verDetalhes` has a message for that
    // case. Not yet asked and being asked both show the waiting view.
    const bool falhou = status == Status::erro || status == Status::sucesso;
    corpo_->setCurrentIndex(falhou ? 1 : 0);
}

QWidget* ClassificacaoFiscalEntradaPage::resultado() {
    using namespace classificacao_fiscal_entrada_page;
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("ClassificacaoFiscalResultado"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(kMargem, kMargem, kMargem, kMargem);
    coluna->setSpacing(16);
    auto* resumo = new QLabel(
        QStringLiteral("Confira o resumo da classificação fiscal e verifique os produtos que precisam de atenção."));
    resumo->setWordWrap(true);
    coluna->addWidget(resumo);
    // Lines without a count go straight into the column, while counted ones are only collected.
    // The grid is added after the loop, so the counted cards come below the others whatever the
    // order of the answer.
    for (const ClassificacaoFiscalItemResponseContract& item : controller_->resultado()->itens) {
        // Tests whether there is a count, not its value: a line counting 0 products still gets a
        // counted card.
        if (item.quantidade) {
            cartoesContados_ << new ClassificacaoFiscalEntradaCard(item, abrirLink(this, TipoAcessoFenmar::acessar, item.urlRedirecionamento));
            continue;
        }
        coluna->addWidget(new ClassificacaoFiscalFenmarCard(item, abrirLink(this, TipoAcessoFenmar::conhecer, item.urlRedirecionamento)));
    }
    grade_ = new QGridLayout;
    grade_->setSpacing(16);
    coluna->addLayout(grade_);
    coluna->addStretch(1);
    rolagem->setWidget(conteudo);
    // Zero matches neither possible number of columns, so the call below is sure to place the
    // cards.
    colunas_ = 0;
    disporCartoes();
    return rolagem;
}

void ClassificacaoFiscalEntradaPage::disporCartoes() {
    // Resize events also arrive before there is a result, when there is no grid yet.
    if (!grade_) return;
    // Both side margins are taken off the page's width: 632 leaves 600 and gives two columns, 631
    // leaves 599 and gives one.
    const int largura = width() - 2 * classificacao_fiscal_entrada_page::kMargem;
    const int colunas = largura >= classificacao_fiscal_entrada_page::kLarguraDuasColunas ? 2 : 1;
    if (colunas == colunas_) return;
    colunas_ = colunas;
    // Takes the cards out of their old cells without deleting them; they remain children of the
    // content widget.
    for (QWidget* cartao : cartoesContados_) grade_->removeWidget(cartao);
    // Covers both columns even when one is used, because the grid remembers stretches: going from
    // two to one, column 1 must return to 0 or it would keep half the width.
    for (int c = 0; c < 2; ++c) grade_->setColumnStretch(c, c < colunas ? 1 : 0);
    // Fills row by row: with two columns, three cards land in (0,0), (0,1) and (1,0); with one
    // column, in rows 0, 1 and 2.
    for (qsizetype i = 0; i < cartoesContados_.size(); ++i)
        grade_->addWidget(cartoesContados_[i], static_cast<int>(i / colunas), static_cast<int>(i % colunas));
}

void ClassificacaoFiscalEntradaPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    disporCartoes();
}

void ClassificacaoFiscalEntradaPage::verDetalhes() {
    // There is no exception when the service answered without a result, hence the general message
    // below.
    if (std::exception_ptr falha = controller_->excecao()) {
        ErrorDialog::show(this, falha);
        return;
    }
    ErrorDialog::show(this, AppException(QStringLiteral("Resultado da classificação fiscal não disponível.")));
}

QCoro::Task<> ClassificacaoFiscalEntradaPage::finalizar() {
    // The page can be destroyed during the wait. These locals belong to the coroutine, so the
    // controller stays alive and `self` tells whether the page does.
    QPointer<ClassificacaoFiscalEntradaPage> self(this);
    std::shared_ptr<ClassificacaoFiscalEntradaController> c = controller_;
    try {
        // Copies are handed over, so the page still has its prices for another attempt after a
        // failure.
        QList<GerenciaCustoDto> gerenciaCustos = gerenciaCustos_;
        EntradaDto entrada = entrada_->toDto();
        const EstoqueFinalizacaoEntradaDto finalizacao = co_await c->save(this, std::move(gerenciaCustos), std::move(entrada));
        // A run that ends after the page has closed must not pop again, as that would take away
        // the route underneath.
        if (!self || fechada_) co_return;
        fechada_ = true;
        Navigator::instance().popRoute(QVariant::fromValue(finalizacao));
    } catch (const std::exception& e) {
        // Shown here because the button drops the task, so an exception leaving it would reach
        // nobody.
        if (self) ErrorDialog::show(self, e);
    }
}
