#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/pages/devolucao_fornecedor_rel_page.h"

#include <QListView>
#include <QStackedWidget>
#include <QTimer>

#include "app/modules/fornecedor/components/fornecedor_busca/fornecedor_busca_widget.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"
#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

DevolucaoFornecedorRelPage::DevolucaoFornecedorRelPage(std::shared_ptr<DevolucaoFornecedorRelController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    PaginaRelatorio::pintarFundo(this, QStringLiteral("DevolucaoFornecedorRelPage"));
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    vazio_ = PaginaRelatorio::novoVazio();
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Devolução para fornecedor");
    opcoes.vazio = vazio_;
    opcoes.chaveLista = QStringLiteral("Lista DevolucoesFornecedor");
    opcoes.cabecalho = {QStringLiteral("Devoluções"), QStringLiteral("Total")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd. de devoluções");
    opcoes.chaveQuantidade = QStringLiteral("QtdDevolucoes");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("ValorTotalDevolucoes");
    opcoes.exportacao = {exportar_};
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new LinhasRelatorioModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new LinhaRelatorioDelegate({}, listagem_->lista()));
    PaginaRelatorio::preencher(this, listagem_);
    connect(controller_.get(), &DevolucaoFornecedorRelController::changed, this, &DevolucaoFornecedorRelPage::atualizar);
    atualizar();
}

QList<QWidget*> DevolucaoFornecedorRelPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    fornecedor_ = new FornecedorBuscaWidgetController({}, this);
    return {new FiltroPeriodoWidget(periodo_), new FornecedorBuscaWidget(fornecedor_)};
}

void DevolucaoFornecedorRelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (iniciado_) return;
    iniciado_ = true;
    QTimer::singleShot(0, this, [this] {
        periodo_->set3M();
        listagem_->abrirFiltros();
    });
}

void DevolucaoFornecedorRelPage::atualizar() {
    const DevolucaoFornecedorRelController& c = *controller_;
    const QList<DevolucaoFornecedorSimpleDto> devolucoes = c.linhas();
    model_->setLinhas(int(devolucoes.size()), [devolucoes](int i) {
        const DevolucaoFornecedorSimpleDto& d = devolucoes.at(i);
        const QDateTime criada = d.base ? d.base->dataHoraCriado : QDateTime();
        LinhaRelatorio linha{{{d.nomeFornecedor, DoubleExtension::money(d.valorTotal)}, true},
                             {{criada.isValid() ? DateTimeExtension::formatted(criada) : QString()}},
                             {{d.notaFiscalDisplay()}}};
        if (!d.idNotaFiscalRessarcimento.isEmpty()) linha << LinhaRelatorioTexto{{d.notaFiscalRessarcimentoDisplay()}};
        linha << LinhaRelatorioTexto{{d.quantidadeItensDisplay()}};
        return linha;
    });
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    listagem_->mostrar(c.loading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"),
                       devolucoes.isEmpty());
    listagem_->setTotal(c.valorTotalDevolucoes(), false, false);
    listagem_->setQuantidade(c.qtdDevolucoes());
    exportar_->setVisible(!devolucoes.isEmpty());
}

QCoro::Task<> DevolucaoFornecedorRelPage::filtrar() {
    auto c = controller_;
    DevolucaoFornecedorRelController::Filtros f;
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.fornecedor = fornecedor_->fornecedor();
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}

QCoro::Task<> DevolucaoFornecedorRelPage::exportar(bool pdf) {
    return PaginaRelatorio::exportar(this, controller_, pdf, exportar_);
}
