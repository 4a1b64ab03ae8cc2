#include "app/modules/relatorios/submodules/comissoes/pages/comissoes_rel_page.h"

#include <QListView>
#include <QStackedWidget>
#include <QTimer>

#include "app/modules/administrativo/config_taxa_servico/components/taxa_servico_busca/taxa_servico_busca_widget.h"
#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"
#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtro_ordenacao/filtro_ordenacao_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"

ComissoesRelPage::ComissoesRelPage(std::shared_ptr<ComissoesRelController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    PaginaRelatorio::pintarFundo(this, QStringLiteral("ComissoesRelPage"));
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    vazio_ = PaginaRelatorio::novoVazio();
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Comissões");
    opcoes.vazio = vazio_;
    opcoes.chaveLista = QStringLiteral("Lista Comissoes");
    opcoes.notas = {QStringLiteral("* O valor total considera os descontos, acréscimos e complementos."),
                    QStringLiteral("* O valor total não considera taxas.")};
    opcoes.cabecalho = {QStringLiteral("Usuário"), QStringLiteral("Total comissão")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd. vendas");
    opcoes.chaveQuantidade = QStringLiteral("QtdVendasTotal");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("ComissaoTotal");
    opcoes.exportacao = {exportar_};
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new LinhasRelatorioModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new LinhaRelatorioDelegate({}, listagem_->lista()));
    PaginaRelatorio::preencher(this, listagem_);
    connect(controller_.get(), &ComissoesRelController::changed, this, &ComissoesRelPage::atualizar);
    atualizar();
}

QList<QWidget*> ComissoesRelPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    taxaServico_ = new TaxaServicoBuscaWidgetController({}, this);
    operador_ = new OperadorBuscaWidgetController({}, this);
    tipoComissao_ = new FiltroOpcoesChipController({{QStringLiteral("Vendido"), 0}, {QStringLiteral("Atual"), 1}}, 0, this);
    ordenacao_ = new FiltroOrdenacaoController({{QStringLiteral("Atendente"), 0},
                                                {QStringLiteral("Comissão"), 1},
                                                {QStringLiteral("Ticket médio"), 2},
                                                {QStringLiteral("Total"), 3}},
                                               0, this);
    return {new FiltroPeriodoWidget(periodo_), new TaxaServicoBuscaWidget(taxaServico_),
            new OperadorBuscaWidget(operador_, QStringLiteral("Atendente")),
            new FiltroOpcoesChipWidget(tipoComissao_, QStringLiteral("Comissão")), new FiltroOrdenacaoWidget(ordenacao_)};
}

void ComissoesRelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (iniciado_) return;
    iniciado_ = true;
    QTimer::singleShot(0, this, [this] {
        periodo_->setHoje();
        listagem_->abrirFiltros();
    });
}

void ComissoesRelPage::atualizar() {
    const ComissoesRelController& c = *controller_;
    const QList<ComissaoRelDto> comissoes = c.comissoes();
    const QString tipo = c.tipoComissao() == EnumTipoComissaoRel::valorVendido ? QStringLiteral("média") : QStringLiteral("atual");
    model_->setLinhas(int(comissoes.size()), [comissoes, tipo](int i) {
        const ComissaoRelDto& l = comissoes.at(i);
        using DoubleExtension::money;
        return LinhaRelatorio{
            {{l.operador.nome, money(l.valorTotalComissao())}, true},
            {{QStringLiteral("Total: ") + money(l.valorTotalAtendimentos),
              QStringLiteral("Comissão ") + tipo + QStringLiteral(": ") + DoubleExtension::moneyWithoutSymbol(l.comissaoPercentual) +
                  QLatin1Char('%')}},
            {{QStringLiteral("Qtd. vendas: ") + QString::number(l.qtdAtendimentos)}},
            {{QStringLiteral("Ticket médio: ") + money(l.ticketMedio())}}};
    });
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    listagem_->mostrar(c.loading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"),
                       comissoes.isEmpty());
    listagem_->setTotal(c.comissaoTotal(), false, false);
    listagem_->setQuantidade(c.qtdVendasTotal());
    exportar_->setVisible(!comissoes.isEmpty());
}

QCoro::Task<> ComissoesRelPage::filtrar() {
    auto c = controller_;
    ComissoesRelController::Filtros f;
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.operador = operador_->operador();
    f.taxaServico = taxaServico_->taxaServico();
    f.tipo = tipoComissao_->itemSelecionado() == 1 ? EnumTipoComissaoRel::valorAtual : EnumTipoComissaoRel::valorVendido;
    const int ordem = ordenacao_->itemSelecionado();
    f.ordenacao = ordem == 1   ? EnumOrdenacaoComissaoRel::comissao
                  : ordem == 2 ? EnumOrdenacaoComissaoRel::ticketMedio
                  : ordem == 3 ? EnumOrdenacaoComissaoRel::total
                               : EnumOrdenacaoComissaoRel::usuario;
    f.ascendente = ordenacao_->ascendente();
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}

QCoro::Task<> ComissoesRelPage::exportar(bool pdf) {
    return PaginaRelatorio::exportar(this, controller_, pdf, exportar_);
}
