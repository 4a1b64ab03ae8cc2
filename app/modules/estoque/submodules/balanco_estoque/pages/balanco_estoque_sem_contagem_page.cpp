/*
 * Lists the products that have stock in the system but were left out of the count, and leads on to
 * the summary. Tapping a row (contar) or zeroing the list (zerarTodos) first adds products to the
 * count in cadastro_ and then takes them out of controller_, whose changed signal runs mostrar.
 * Both PULAR and Continuar go through proximoPasso, which opens the next route, waits for its
 * answer and may close this page too. The flags set along the way tell ColetaDadosUtil how the
 * operator dealt with the list.
 */
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_sem_contagem_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/balanco_estoque/components/balanco_estoque_textos.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_rotas.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_default_style.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/default_list/default_list_delegate.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/informar_quantidade_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/plugins/toast.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "pkg_utils/extensions/double_extension.h"

namespace balanco_estoque_sem_contagem_page {

// Shared by the list rows and the quantity dialog, so a product's stock reads the same in both
// places.
QString estoque(const ProdutoDto& produto) {
    return DoubleExtension::formatted(produto.qtdEstoque) + u' ' + produto.prodUnidade.descricao;
}

}  // namespace balanco_estoque_sem_contagem_page

BalancoEstoqueSemContagemPage::BalancoEstoqueSemContagemPage(std::shared_ptr<BalancoEstoqueSemContagemController> controller,
                                                             std::shared_ptr<BalancoEstoqueCadastroController> cadastro,
                                                             QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), cadastro_(std::move(cadastro)) {
    namespace p = balanco_estoque_sem_contagem_page;
    setObjectName(QStringLiteral("BalancoEstoqueSemContagemPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#BalancoEstoqueSemContagemPage { background: %1; }").arg(AppTheme::surface().name()));
    ButtonWidgetOptions texto;
    texto.style = ButtonDefaultStyle::Transparent;
    // The argument changes only what is reported to ColetaDadosUtil; PULAR and Continuar open the
    // same route. The button is kept in pular_ so that mostrar can hide it.
    auto* pular = new ButtonWidget([this] { proximoPasso(true); }, QStringLiteral("PULAR"), texto);
    pular->setObjectName(QStringLiteral("BtnPularSemContagem"));
    pular_ = pular;
    auto* barra = new AppBarWidget(QStringLiteral("Produtos sem contagem"), {.actions = {pular}});

    corpo_ = new QStackedWidget;
    auto* pronto = new QWidget;
    auto* prontoColuna = new QVBoxLayout(pronto);
    prontoColuna->addStretch(1);
    auto* check = new QLabel;
    check->setPixmap(AppIcons::checkCircle(96, AppTheme::success()));
    check->setAlignment(Qt::AlignCenter);
    prontoColuna->addWidget(check);
    auto* todos = new QLabel(QStringLiteral("Todos os produtos foram contabilizados."));
    todos->setAlignment(Qt::AlignCenter);
    todos->setWordWrap(true);
    prontoColuna->addWidget(todos);
    prontoColuna->addStretch(1);
    // Added first, the "all counted" panel is index 0, and the pending list added further down is
    // index 1. mostrar relies on that order.
    corpo_->addWidget(pronto);

    auto* pendentes = new QWidget;
    auto* coluna = new QVBoxLayout(pendentes);
    coluna->setContentsMargins(16, 12, 16, 0);
    coluna->setSpacing(8);
    auto* aviso = new QLabel(QStringLiteral(
        "Os produtos listados abaixo possuem estoque no sistema, porém, não foram adicionados na contagem.\n"
        "Edite o estoque dos itens ou zere todos clicando abaixo."));
    aviso->setWordWrap(true);
    aviso->setStyleSheet(QStringLiteral("background: #fdecea; border-radius: 6px; padding: 10px;"));
    coluna->addWidget(aviso);
    grupos_ = new QLabel;
    grupos_->setWordWrap(true);
    // Caps the label at two text lines plus 4 pixels, for example 2 * 18 + 4 = 40 with a line
    // spacing of 18, so a long list of groups can't push the products down.
    grupos_->setMaximumHeight(2 * grupos_->fontMetrics().lineSpacing() + 4);
    coluna->addWidget(grupos_);
    auto* zerar = new QPushButton(QStringLiteral("Zerar todos"));
    zerar->setObjectName(QStringLiteral("BtnZerarTodos"));
    zerar->setStyleSheet(outlinedButtonStyleSheet());
    zerar->setMinimumHeight(40);
    connect(zerar, &QPushButton::clicked, this, [this] { zerarTodos(); });
    coluna->addWidget(zerar);
    auto* cabecalho = new QHBoxLayout;
    auto* produtos = new QLabel(QStringLiteral("Produtos"));
    auto* estoque = new QLabel(QStringLiteral("Estoque"));
    for (QLabel* l : {produtos, estoque}) l->setFont(AppTheme::current().font(15, QFont::DemiBold));
    cabecalho->addWidget(produtos, 1);
    cabecalho->addWidget(estoque);
    coluna->addLayout(cabecalho);
    lista_ = new DefaultListView(0);
    lista_->setObjectName(QStringLiteral("ListaProdutosSemContagem"));
    model_ = new DefaultListModel<ProdutoDto>(
        [](const ProdutoDto& produto) {
            DefaultListItem<ProdutoDto> linha;
            linha.record = produto;
            linha.key = QStringLiteral("Produto ") + produto.descricao;
            linha.tile.title = produto.descricao;
            linha.tile.subtitle = BalancoEstoqueTextos::grupoSubgrupo(produto);
            linha.tile.trailing = p::estoque(produto);
            return linha;
        },
        lista_);
    lista_->setModel(model_);
    lista_->setItemDelegate(new DefaultListDelegate(lista_));
    // The row number can serve directly as a model index, and contar checks its range before using
    // it.
    connect(lista_, &DefaultListView::rowTapped, this, [this](int linha) { contar(linha); });
    coluna->addWidget(lista_, 1);
    corpo_->addWidget(pendentes);

    auto* continuar = new ButtonWidget([this] { proximoPasso(false); }, QStringLiteral("Continuar"));
    continuar->setObjectName(QStringLiteral("BtnContinuarSemContagem"));
    continuar_ = continuar;
    auto* rodape = new QVBoxLayout;
    rodape->setContentsMargins(16, 8, 16, 12);
    rodape->addWidget(continuar);

    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->setSpacing(0);
    fora->addWidget(barra);
    fora->addWidget(corpo_, 1);
    fora->addLayout(rodape);
    connect(controller_.get(), &BalancoEstoqueSemContagemController::changed, this, &BalancoEstoqueSemContagemPage::mostrar);
    // Sets the initial panel and button states, since no signal has reached the page yet.
    mostrar();
}

// The two ways forward exclude each other: with three products pending, PULAR is visible and
// Continuar disabled; with none, PULAR is hidden and Continuar enabled.
void BalancoEstoqueSemContagemPage::mostrar() {
    const QList<ProdutoDto>& produtos = controller_->produtos();
    QList<qsizetype> posicoes;
    posicoes.reserve(produtos.size());
    // Identity positions keep the rows in the controller's order with nothing filtered out.
    for (qsizetype i = 0; i < produtos.size(); ++i) posicoes << i;
    model_->show(produtos, std::move(posicoes));
    corpo_->setCurrentIndex(produtos.isEmpty() ? 0 : 1);
    pular_->setVisible(!produtos.isEmpty());
    continuar_->setEnabled(produtos.isEmpty());
    grupos_->setText(QStringLiteral("Grupos: ") + cadastro_->gruposDisplay() + u'.');
}

void BalancoEstoqueSemContagemPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later show events must not load again, as that would run over a list the operator may
    // already have worked through.
    if (iniciado_) return;
    iniciado_ = true;
    QTimer::singleShot(0, this, [this] {
        // An exception must not escape into Qt's event loop, so a failed load is caught inside the
        // timer callback and shown to the operator.
        try {
            controller_->load(*cadastro_);
        } catch (...) {
            ErrorDialog::show(this, std::current_exception());
        }
    });
}

// Asks for the quantity of one product and moves it from the pending list into the count.
// Cancelling changes nothing.
QCoro::Task<> BalancoEstoqueSemContagemPage::contar(int linha) {
    QPointer<BalancoEstoqueSemContagemPage> self(this);
    if (linha < 0 || linha >= model_->rowCount()) co_return;
    // Taken as a copy because the list may change while the dialog is open, after which the row
    // number could point at another product.
    const ProdutoDto produto = model_->record(linha);
    auto* descricao = new QLabel(produto.descricao + u'\n' + BalancoEstoqueTextos::grupoSubgrupo(produto) +
                                 QStringLiteral("\nEstoque: ") + balanco_estoque_sem_contagem_page::estoque(produto));
    descricao->setWordWrap(true);
    InformarQuantidadeOptions opcoes;
    opcoes.child = descricao;
    opcoes.confirmText = QStringLiteral("ADICIONAR");
    const int casas = produto.numeroCasasDecimaisEstoque();
    const std::optional<double> quantidade = co_await InformarQuantidadeDialog::show(this, casas, 0, 0, opcoes);
    // This tests whether the optional holds a value, not the number in it, so an entered 0 is
    // accepted as a real count.
    if (!self || !quantidade) co_return;
    // The product enters the count before it leaves the pending list. If adding it throws, it is
    // still listed here.
    cadastro_->adicionarProduto(produto, *quantidade);
    // The base part can be null, so it is checked before its id is read; an empty id is passed in
    // that case.
    controller_->remover(produto.base ? produto.base->id : QString());
    if (controller_->produtos().isEmpty()) {
        // Taking out the last product sets this flag and returns without a toast. With two
        // products, the first sets editouAlgumItem_ and shows the toast, the second sets this one;
        // with a single product, only this one is set.
        editouTodosItensManualmente_ = true;
        co_return;
    }
    editouAlgumItem_ = true;
    Toast::show(QStringLiteral("✔ Produto adicionado na contagem!"), AppTheme::success());
}

// Adds each listed product to the count with quantity 0, once the operator has confirmed.
QCoro::Task<> BalancoEstoqueSemContagemPage::zerarTodos() {
    QPointer<BalancoEstoqueSemContagemPage> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("ZERAR");
    const QString pergunta = QStringLiteral("Deseja zerar o estoque dos produtos listados?");
    const bool confirmado = co_await ConfirmDialog::confirm(this, QString(), pergunta, opcoes);
    if (!self || !confirmado) co_return;
    // A separate copy, because the controller's list is cleared below while the number of products
    // is still needed for the report: with four products, 4 is sent and not 0.
    const QList<ProdutoDto> produtos = controller_->produtos();
    for (const ProdutoDto& produto : produtos) cadastro_->adicionarProduto(produto, 0);
    // Clearing comes after the loop, so the pending list is emptied only once all its products are
    // in the count.
    controller_->limpar();
    zerouTodos_ = true;
    ColetaDadosUtil::balancoEstoqueZerarTodos(cadastro_->gruposDisplay(), int(produtos.size()));
}

// Opens the summary and stays suspended until that route closes; what happens then depends on its
// answer and on whether products are still pending.
QCoro::Task<> BalancoEstoqueSemContagemPage::proximoPasso(bool pular) {
    QPointer<BalancoEstoqueSemContagemPage> self(this);
    std::exception_ptr falha;
    try {
        // The argument carries the shared pointer itself, so the opened route gets this same
        // controller, including the quantities added here.
        const QVariantMap argumentos{{QStringLiteral("cadastro"), QVariant::fromValue(cadastro_)}};
        const RouteResult aberto = Modular::instance().pushNamed(BalancoEstoqueRotas::de(BalancoEstoqueRotas::kQuebra), argumentos);
        const RouteAnswer resposta = co_await aberto;
        if (!self) co_return;
        // Reported when the route closes, whether or not it returned a record, but not if opening
        // it threw or this page is gone.
        ColetaDadosUtil::balancoEstoqueSemContagemPularOuContinuar(editouAlgumItem_, editouTodosItensManualmente_, pular, zerouTodos_);
        // A returned record means the count was saved, so this page closes and passes it on.
        // Without one, the page closes only if nothing is pending: after PULAR with two products
        // left, going back shows those two again.
        if (resposta && resposta->canConvert<BalancoEstoqueDto>())
            Navigator::instance().popRoute(resposta);
        else if (controller_->produtos().isEmpty())
            Navigator::instance().popRoute();
    } catch (...) {
        falha = std::current_exception();
    }
    // Shown only while the page still exists, since it is the dialog's parent; the page then stays
    // open.
    if (self && falha) ErrorDialog::show(this, falha);
}
