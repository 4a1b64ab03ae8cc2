/*
 * Shows, for each item of the count, how far the counted quantity lies from the previous stock,
 * and lets the operator save or finalise. The first show queues controller_->load with the record
 * held by cadastro_, and a changed signal from either controller runs mostrar, which brings rows,
 * header, empty notice and buttons up to date. Both buttons start the coroutine salvarOuFinalizar,
 * which outlives the click and ends by popping the route with the saved record.
 */
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_quebra_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/balanco_estoque/components/balanco_estoque_textos.h"
#include "app/modules/estoque/submodules/balanco_estoque/utils/autorizacao_finalizacao_balanco.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/default_list/default_list_delegate.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace balanco_estoque_quebra_page {

using Linha = std::shared_ptr<BalancoEstoqueItemStore>;

// Shade 800 of the blue palette: a surplus.
const QColor kSobra(0x15, 0x65, 0xc0);
// Room for "Estoque:  1.000  >  1.000 UN".
constexpr int kLarguraDiferenca = 220;

// Both tests are strict, so exactly 0 keeps the normal text colour: -2 gives the error colour, 3
// gives kSobra.
QColor corDaQuebra(double quebra) {
    if (quebra < 0) return AppTheme::error();
    if (quebra > 0) return kSobra;
    return AppTheme::onSurface();
}

DefaultListItem<Linha> linhaDe(const Linha& item) {
    DefaultListItem<Linha> linha;
    linha.record = item;
    const auto& p = item->produto();
    // An item without a product still yields a row that carries its record, but with an untouched
    // tile, because everything below dereferences p.
    if (!p) return linha;
    linha.key = QStringLiteral("Quebra ") + p->descricao();
    linha.tile.title = p->descricao();
    linha.tile.subtitle = BalancoEstoqueTextos::grupoSubgrupo(*p);
    linha.tile.trailing = BalancoEstoqueTextos::quantidade(item->quebraEstoque(), *p);
    linha.tile.trailingColor = corDaQuebra(item->quebraEstoque());
    linha.tile.trailingWidth = kLarguraDiferenca;
    linha.tile.trailingSubtitle = QStringLiteral("Estoque:  ") +
                                  DoubleExtension::numberFormat(item->estoqueAnterior(), p->numeroCasasDecimaisEstoque()) +
                                  QStringLiteral("  >  ") + BalancoEstoqueTextos::quantidade(item->qtdEstoque(), *p);
    return linha;
}

}  // namespace balanco_estoque_quebra_page

BalancoEstoqueQuebraPage::BalancoEstoqueQuebraPage(std::shared_ptr<BalancoEstoqueQuebraController> controller,
                                                   std::shared_ptr<BalancoEstoqueCadastroController> cadastro, AppController* app,
                                                   QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), cadastro_(std::move(cadastro)), app_(app) {
    namespace q = balanco_estoque_quebra_page;
    setObjectName(QStringLiteral("BalancoEstoqueQuebraPage"));
    // A QWidget subclass paints a style sheet background only with this attribute set. The
    // selector below matches the object name, so the two strings must stay equal, and child
    // widgets don't pick up the rule.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#BalancoEstoqueQuebraPage { background: %1; }").arg(AppTheme::surface().name()));
    auto* barra = new AppBarWidget(QStringLiteral("Resumo do balanço"));

    cabecalho_ = new QWidget;
    auto* linhaCabecalho = new QHBoxLayout(cabecalho_);
    linhaCabecalho->setContentsMargins(16, 12, 16, 4);
    auto* produtos = new QLabel(QStringLiteral("Produtos"));
    auto* diferenca = new QLabel(QStringLiteral("Diferença"));
    for (QLabel* l : {produtos, diferenca}) l->setFont(AppTheme::current().font(15, QFont::DemiBold));
    linhaCabecalho->addWidget(produtos, 1);
    linhaCabecalho->addWidget(diferenca);

    corpo_ = new QStackedWidget;
    // Index 0 is the empty notice and index 1 the list. mostrar selects by these numbers, so the
    // order of the two addWidget calls matters.
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum produto com quebra de estoque.")));
    lista_ = new DefaultListView(0);
    lista_->setObjectName(QStringLiteral("ListaQuebraBalanco"));
    model_ = new DefaultListModel<q::Linha>(q::linhaDe, lista_);
    lista_->setModel(model_);
    lista_->setItemDelegate(new DefaultListDelegate(lista_));
    corpo_->addWidget(lista_);

    ButtonWidgetOptions secundario;
    secundario.style = ButtonDefaultStyle::Secondary;
    // The returned task is dropped. A QCoro task starts at once and keeps running without its
    // handle, which is why the method guards itself against the page going away.
    auto* salvar = new ButtonWidget([this] { salvarOuFinalizar(false); }, QStringLiteral("Salvar"), secundario);
    salvar->setObjectName(QStringLiteral("BtnSalvarBalanco"));
    salvar_ = salvar;
    auto* finalizar = new ButtonWidget([this] { salvarOuFinalizar(true); }, QStringLiteral("Finalizar"));
    finalizar->setObjectName(QStringLiteral("BtnFinalizarBalanco"));
    finalizar_ = finalizar;
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(16, 8, 16, 12);
    botoes->setSpacing(12);
    botoes->addWidget(salvar, 1);
    botoes->addWidget(finalizar, 1);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addWidget(cabecalho_);
    coluna->addWidget(corpo_, 1);
    coluna->addLayout(botoes);
    // With this page as receiver, Qt cuts both connections when it is destroyed, even if the
    // shared controllers live on.
    connect(controller_.get(), &BalancoEstoqueQuebraController::changed, this, &BalancoEstoqueQuebraPage::mostrar);
    connect(cadastro_.get(), &BalancoEstoqueCadastroController::changed, this, &BalancoEstoqueQuebraPage::mostrar);
    mostrar();
}

void BalancoEstoqueQuebraPage::mostrar() {
    const BalancoEstoqueItemStores& linhas = controller_->linhas();
    // The model is refilled only when the list differs, so a signal that merely changes the state
    // of the count leaves the rows alone. The elements are shared pointers: equal means the same
    // stores in the same order.
    if (model_->rowCount() != linhas.size() || model_->shown() != linhas) {
        QList<qsizetype> posicoes;
        posicoes.reserve(linhas.size());
        // Positions are the identity, 0, 1, 2 for three items, so the rows keep the controller's
        // order and none is filtered out.
        for (qsizetype i = 0; i < linhas.size(); ++i) posicoes << i;
        model_->show(linhas, std::move(posicoes));
    }
    cabecalho_->setVisible(!linhas.isEmpty());
    corpo_->setCurrentIndex(linhas.isEmpty() ? 0 : 1);
    // This state comes from cadastro_, not from the row controller, hence the second connection in
    // the constructor.
    const bool aberto = cadastro_->balancoAguardandoFinalizacao();
    salvar_->setEnabled(aberto);
    finalizar_->setEnabled(aberto);
}

void BalancoEstoqueQuebraPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the page becomes visible again, and the flag keeps the load
    // to the first one.
    if (iniciado_) return;
    iniciado_ = true;
    // The zero timer lets the show event finish before loading. Having this as context drops the
    // call if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { controller_->load(cadastro_->balanco()); });
}

// Runs in order: confirmation and authorisation (finalising only), the write behind a loading
// dialog, the success notice, then the pop. A refusal at either question returns with nothing
// written and the page still open.
QCoro::Task<> BalancoEstoqueQuebraPage::salvarOuFinalizar(bool finalizar) {
    // Becomes null if the page is destroyed during a co_await, so it is tested after each one
    // before the page is used again.
    QPointer<BalancoEstoqueQuebraPage> self(this);
    // This copy keeps the controller alive for the write even if the page, which holds the other
    // reference, is gone.
    auto c = cadastro_;
    if (finalizar) {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("FINALIZAR");
        const QString titulo = QStringLiteral("Finalizar balanço de estoque");
        const QString texto = QStringLiteral(
            "Ao finalizar, os valores de estoque serão substituídos e a edição será bloqueada.\n"
            "Não será possível editar/excluir itens, nem o balanço de estoque.");
        const bool confirmado = co_await ConfirmDialog::confirm(this, titulo, texto, opcoes);
        if (!self || !confirmado) co_return;
    }
    // Keeps the exception until after the try block, so a single self check covers both success
    // and failure.
    std::exception_ptr falha;
    // The flow below returns no value, so the saved record travels through this shared object,
    // which both the flow and this coroutine own.
    auto gravado = std::make_shared<BalancoEstoqueDto>();
    try {
        if (finalizar && app_) {
            const bool autorizado = co_await autorizarFinalizacaoBalanco(*app_, this);
            if (!self || !autorizado) co_return;
        }
        const QString mensagem = (finalizar ? QStringLiteral("Finalizando") : QStringLiteral("Salvando")) + QStringLiteral(" balanço de estoque...");
        // Captures live in the closure and not in the coroutine frame, so the function object has
        // to last until its task ends. It captures no page pointer, so the write itself doesn't
        // depend on the page.
        std::function<QCoro::Task<>(LoadingDialogController&)> fluxo = [c, gravado, finalizar](LoadingDialogController&) -> QCoro::Task<> {
            *gravado = co_await c->salvarOuFinalizar(finalizar);
        };
        co_await LoadingDialog::whileAwaiting(this, mensagem, std::move(fluxo));
        if (!self) co_return;
        const QString sucesso =
            QStringLiteral("Balanço de estoque ") + (finalizar ? QStringLiteral("finalizado com sucesso!") : QStringLiteral("salvo neste dispositivo!"));
        const RouteResult aviso = SuccessDialog::ok(this, sucesso);
        // Waits for the notice to be closed, so that the pop at the end doesn't run while the
        // dialog is still open.
        co_await aviso;
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self) co_return;
    if (falha) {
        // After a failure the page stays open with no result handed back, and the operator can
        // press the button again.
        ErrorDialog::show(this, falha);
        co_return;
    }
    // Saving and finalising both return the record this way. The page for uncounted products tests
    // for this type to decide whether to close as well.
    Navigator::instance().popRoute(QVariant::fromValue(*gravado));
}
