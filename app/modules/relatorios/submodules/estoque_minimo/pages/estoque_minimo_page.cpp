/*
 * Shows the minimum-stock list and lets a row open its product. The first show starts a read, and
 * the controller's changed signal brings the page back to atualizar(), which rebuilds the rows and
 * sets the waiting state and export button. A click goes by row number to abrirProduto(), which
 * passes a copy of the product to the controller. Reads, forms and exports are awaited through the
 * error dialog, so their failures are shown there.
 */
#include "app/modules/relatorios/submodules/estoque_minimo/pages/estoque_minimo_page.h"

#include <QListView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"
#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

EstoqueMinimoPage::EstoqueMinimoPage(std::shared_ptr<EstoqueMinimoController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("EstoqueMinimoPage"));
    // A plain QWidget subclass paints a style sheet background only with this attribute. The
    // selector below names the page, so the colour does not spread to its children.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#EstoqueMinimoPage { background: %1; }").arg(AppTheme::background().name()));
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Estoque mínimo");
    opcoes.vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado."));
    opcoes.chaveLista = QStringLiteral("Lista EstoqueMinimo");
    opcoes.cabecalho = {QStringLiteral("Produto"), QStringLiteral("Est. mínimo"), QStringLiteral("Est. atual")};
    opcoes.semCartao = true;
    opcoes.exportacao = {exportar_};
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new LinhasRelatorioModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    // The three entries go with the three headings above and the three cells that atualizar()
    // builds for a row.
    listagem_->lista()->setItemDelegate(new LinhaRelatorioDelegate({2, 1, 1}, listagem_->lista()));
    listagem_->lista()->setCursor(Qt::PointingHandCursor);
    // The model has one row per product in the controller's order, so the row number is also the
    // index in produtos().
    connect(listagem_->lista(), &QListView::clicked, this, [this](const QModelIndex& i) { abrirProduto(i.row()); });
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(listagem_);
    connect(controller_.get(), &EstoqueMinimoController::changed, this, &EstoqueMinimoPage::atualizar);
    atualizar();
}

void EstoqueMinimoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (iniciado_) return;
    iniciado_ = true;
    // The guard above limits the opening read to the first show; it starts from the event loop,
    // once the show event is over.
    QTimer::singleShot(0, this, [this] { carregar(); });
}

void EstoqueMinimoPage::atualizar() {
    const EstoqueMinimoController& c = *controller_;
    const QList<ProdutoDto> produtos = c.produtos();
    // The lambda owns a copy of the list, so rows built later do not depend on what the controller
    // holds by then.
    model_->setLinhas(int(produtos.size()), [produtos](int i) {
        const ProdutoDto& p = produtos.at(i);
        // The minimum uses the unit's decimals, or 0 when it has none; the stock uses its own
        // count. A minimum of 3 and a stock of 2.25 read "3" and "2,25".
        return LinhaRelatorio{{{p.descricao,
                                DoubleExtension::numberFormat(p.qtdEstoqueMinimo, p.prodUnidade.numeroCasasDecimais.value_or(0)),
                                DoubleExtension::numberFormat(p.qtdEstoque, p.numeroCasasDecimaisEstoque())},
                               true}};
    });
    // One waiting state serves the read and the report, with the report's text first.
    listagem_->mostrar(c.isLoading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório.") : QStringLiteral("Carregando produtos"),
                       produtos.isEmpty());
    exportar_->setVisible(!produtos.isEmpty());
}

QCoro::Task<> EstoqueMinimoPage::carregar() {
    // Held by the coroutine so the controller stays alive through the read if the page closes.
    auto c = controller_;
    co_await ErrorDialog::showingFailure(this, c->carregarProdutosEstoqueMinimo());
}

QCoro::Task<> EstoqueMinimoPage::abrirProduto(int linha) {
    auto c = controller_;
    // Ignores a row that the controller's list does not have, such as -1 from an invalid index.
    if (linha < 0 || linha >= c->produtos().size()) co_return;
    // Copied because the read after the form closes replaces the list, which would leave a
    // reference into it dangling.
    ProdutoDto produto = c->produtos().at(linha);
    co_await ErrorDialog::showingFailure(this, c->toProdutoRoute(std::move(produto)));
}

QCoro::Task<> EstoqueMinimoPage::exportar(bool pdf) {
    auto c = controller_;
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited expression, and would export twice.
    QCoro::Task<> exportacao = pdf ? c->exportarParaPdf() : c->exportarParaCsv(exportar_);
    co_await ErrorDialog::showingFailure(this, std::move(exportacao));
}
