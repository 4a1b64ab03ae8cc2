/*
 * Builds the stock report page and connects it to its controller in both directions. Filtering
 * reads the filter fields into a Filtros value and hands it to the controller; each change the
 * controller signals comes back through atualizar, which redraws list, totals, empty message and
 * export button from the controller's state. The page keeps no rows of its own apart from the copy
 * its list model draws from. Failures of reading the fields, filtering or exporting all end in the
 * error dialog.
 */
#include "app/modules/relatorios/submodules/estoque_rel/pages/estoque_rel_page.h"

#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/produto/components/produto_busca/produto_busca_widget.h"
#include "app/modules/produto/components/produto_busca/produto_busca_widget_controller.h"
#include "app/modules/produto/submodules/prod_grupo/stores/prod_grupo_store.h"
#include "app/modules/produto/submodules/prod_subgrupo/stores/prod_subgrupo_store.h"
#include "app/modules/relatorios/components/card_totalizadores_widget.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"
#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_ordenacao/filtro_ordenacao_widget.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/text_input_formatter.h"

namespace estoque_rel_page {

// Whole numbers with an optional minus sign in front: anything else typed is dropped.
class SinalEDigitos : public TextInputFormatter {
public:
    // Rebuilds the text from the whole new value, so pasted text is cleaned like typed text:
    // "a-1-2" becomes "-12" and "1,5" becomes "15". The cursor then goes to the end.
    TextEditingValue formatEditUpdate(const TextEditingValue&, const TextEditingValue& newValue) override {
        QString texto;
        for (qsizetype i = 0; i < newValue.text.size(); ++i) {
            const QChar c = newValue.text.at(i);
            // The minus counts as leading while nothing has been kept yet, even after dropped
            // characters. A lone "-" has to pass, as it is how a negative number begins.
            if (c.isDigit() || (c == u'-' && texto.isEmpty())) texto.append(c);
        }
        return TextEditingValue::atEnd(texto);
    }
};

NumericUpDownFormFieldWidget* campoEstoque(const QString& chave) {
    NumericUpDownFormFieldWidget::Options o;
    // Stocks can be negative, so the field itself sets no range.
    o.min = -std::numeric_limits<double>::infinity();
    o.max = std::numeric_limits<double>::infinity();
    o.inputFormatter = std::make_shared<SinalEDigitos>();
    // On an empty field the minus key then types a sign instead of stepping the value down.
    o.stepsOnlyWithText = true;
    o.key = chave;
    return new NumericUpDownFormFieldWidget(std::move(o));
}

// The layout makes the label and the field children of the returned box, which deletes them along
// with itself.
QWidget* comLegenda(const QString& legenda, QWidget* campo) {
    auto* caixa = new QWidget;
    auto* coluna = new QVBoxLayout(caixa);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* texto = new QLabel(legenda);
    texto->setProperty("role", QStringLiteral("bodyMedium"));
    coluna->addWidget(texto);
    coluna->addWidget(campo);
    return caixa;
}

// Empty text means no bound, which is not the same as 0: a minimum of "0" hides negative stocks,
// an empty one lists them. Text that is no number, such as "-", throws.
std::optional<double> limite(const NumericUpDownFormFieldWidget* campo) {
    const QString texto = campo->text().trimmed();
    if (texto.isEmpty()) return std::nullopt;
    return StringExtension::convertToDouble(texto);
}

}  // namespace estoque_rel_page

EstoqueRelPage::EstoqueRelPage(std::shared_ptr<EstoqueRelController> controller, std::shared_ptr<ProdGrupoService> grupos,
                               QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("EstoqueRelPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#EstoqueRelPage { background: %1; }").arg(AppTheme::background().name()));
    // The first callback exports the PDF, the second the CSV. The returned task is dropped, which
    // is fine because a QCoro task starts at once and runs on without its handle.
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    // The order of these two pages matters: atualizar picks index 0 before the first filtering and
    // index 1 after it.
    vazio_ = new QStackedWidget;
    vazio_->addWidget(NenhumRegistroWidget::semFiltragem());
    vazio_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado.")));
    totais_ = new CardTotalizadoresWidget({QStringLiteral("Custo total"), QStringLiteral("CustoTotalProdutos")},
                                          {QStringLiteral("Estoque total"), QStringLiteral("QtdTotalProdutos")});
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Estoque de produtos");
    opcoes.vazio = vazio_;
    opcoes.chaveLista = QStringLiteral("Lista EstoqueProdutos");
    opcoes.cabecalho = {QStringLiteral("Produto"), QStringLiteral("Totais")};
    opcoes.conteudoCartao = totais_;
    opcoes.exportacao = {exportar_};
    // Besides returning the widgets this fills produtoBusca_, ordenacao_ and the two bound fields,
    // which filtrosNaTela dereferences, so it must run before any filtering can start.
    opcoes.filtros = filtros(std::move(grupos));
    opcoes.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    // Created after the listing because the list view it contains becomes the model's parent.
    model_ = new LinhasRelatorioModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new LinhaRelatorioDelegate({}, listagem_->lista()));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(listagem_);
    // With the page as receiver, Qt drops the connection when the page is destroyed, even if the
    // shared controller lives on.
    connect(controller_.get(), &EstoqueRelController::changed, this, &EstoqueRelPage::atualizar);
    // Draws the current state once by hand, as the signal reports only later changes.
    atualizar();
}

QList<QWidget*> EstoqueRelPage::filtros(std::shared_ptr<ProdGrupoService> grupos) {
    using namespace estoque_rel_page;
    // This controller and the sort one below are children of the page and are deleted with it.
    produtoBusca_ = new ProdutoBuscaWidgetController(std::move(grupos), {}, this);
    // The numbers 0, 1 and 2 are what filtrosNaTela translates back into the sort order; change
    // both together.
    ordenacao_ = new FiltroOrdenacaoController(
        {{QStringLiteral("Descrição"), 0}, {QStringLiteral("Custo total"), 1}, {QStringLiteral("Estoque"), 2}}, 0, this);
    estoqueMinimo_ = campoEstoque(QStringLiteral("EstoqueMaiorOuIgual"));
    estoqueMaximo_ = campoEstoque(QStringLiteral("EstoqueMenorOuIgual"));
    return {new ProdutoBuscaWidget(produtoBusca_), comLegenda(QStringLiteral("Maior ou igual a:"), estoqueMinimo_),
            comLegenda(QStringLiteral("Menor ou igual a:"), estoqueMaximo_), new FiltroOrdenacaoWidget(ordenacao_)};
}

EstoqueRelController::Filtros EstoqueRelPage::filtrosNaTela() const {
    EstoqueRelController::Filtros f;
    f.consulta.estoqueMinimo = estoque_rel_page::limite(estoqueMinimo_);
    f.consulta.estoqueMaximo = estoque_rel_page::limite(estoqueMaximo_);
    // With no group chosen both the id and the description stay empty, so neither the query nor
    // the printed lines mention one; the subgroup works the same way.
    if (const auto& grupo = produtoBusca_->grupo()) {
        f.consulta.idGrupo = grupo->base.id;
        f.descricaoGrupo = grupo->descricao();
    }
    if (const auto& subgrupo = produtoBusca_->subgrupo()) {
        f.consulta.idSubgrupo = subgrupo->base.id;
        f.descricaoSubgrupo = subgrupo->descricao();
    }
    const int valor = ordenacao_->itemSelecionado();
    // Any value other than 1 or 2 falls back to the description.
    f.ordenacao = valor == 1 ? EstoqueRelOrdenacao::Valor : valor == 2 ? EstoqueRelOrdenacao::Qtd : EstoqueRelOrdenacao::Descricao;
    f.ascendente = ordenacao_->ascendente();
    return f;
}

void EstoqueRelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again each time the page is hidden and shown, but the filters open by
    // themselves only the first time.
    if (iniciado_) return;
    iniciado_ = true;
    // Waits for the next turn of the event loop, after this show event has been handled; with
    // `this` as context the call is dropped if the page is gone by then.
    QTimer::singleShot(0, this, [this] { listagem_->abrirFiltros(); });
}

void EstoqueRelPage::atualizar() {
    const EstoqueRelController& c = *controller_;
    // The copy shares its data with the controller's list at no real cost. The row function below
    // captures it, so the model's indexes stay valid after the controller replaces its rows.
    const QList<ProdutoEstoqueRelDto> produtos = c.produtos();
    model_->setLinhas(int(produtos.size()), [produtos](int i) {
        const ProdutoEstoqueRelDto& p = produtos.at(i);
        using DoubleExtension::money;
        // The first line shows the stock as it is while the costs use the floored values: -3 in
        // stock at 10,00 reads "-3" beside "Custo: R$ 0,00".
        return LinhaRelatorio{
            {{p.descricao, DoubleExtension::formatted(p.qtdEstoque) + QLatin1Char(' ') + p.unidade}, true},
            {{QStringLiteral("P. custo: ") + money(p.precoCusto), QStringLiteral("Custo: ") + money(p.custoTotal())}},
            {{QStringLiteral("P. venda: ") + money(p.precoVenda), QStringLiteral("Venda: ") + money(p.vendaTotal())}}};
    });
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    // Filtering and report generation both show the listing as busy; if they overlap, the report's
    // message wins.
    listagem_->mostrar(c.loading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"),
                       produtos.isEmpty());
    totais_->setValores(DoubleExtension::money(c.custoTotalProdutos()), DoubleExtension::formatted(c.qtdTotalProdutos()));
    // There is nothing to export without rows, including before the first filtering.
    exportar_->setVisible(!produtos.isEmpty());
}

QCoro::Task<> EstoqueRelPage::filtrar() {
    // The coroutine holds its own share of the controller, which therefore survives the page being
    // destroyed during the await.
    auto c = controller_;
    std::optional<EstoqueRelController::Filtros> filtros;
    std::exception_ptr falha;
    try {
        filtros = filtrosNaTela();
    } catch (...) {
        // C++ does not allow co_await inside a catch block, so the exception is carried out of it
        // and shown below.
        falha = std::current_exception();
    }
    // A bound that cannot be read stops here: the controller is not called and the rows listed
    // before stay.
    if (falha) {
        co_await ErrorDialog::show(this, falha);
        co_return;
    }
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(*filtros)));
}

QCoro::Task<> EstoqueRelPage::exportar(bool pdf) {
    // As in filtrar, this share keeps the controller alive until the export ends.
    auto c = controller_;
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited expression, and would export twice.
    QCoro::Task<> exportacao = pdf ? c->exportarParaPdf() : c->exportarParaCsv(exportar_);
    co_await ErrorDialog::showingFailure(this, std::move(exportacao));
}
