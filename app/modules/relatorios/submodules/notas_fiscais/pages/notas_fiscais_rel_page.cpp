/*
 * Shows the fiscal documents report and turns the filter panel into queries. The filter
 * controllers hold what the user chose; `filtrosNaTela` reads them into the controller's filters,
 * and the controller's `changed` signal leads back to `atualizar`, which redraws everything from
 * its current state. The page keeps no rows or totals of its own outside the list model. The first
 * showing also starts the page, with a period preset when one was given.
 */
#include "app/modules/relatorios/submodules/notas_fiscais/pages/notas_fiscais_rel_page.h"

#include <QListView>
#include <QStackedWidget>
#include <QTimer>

#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"
#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtro_ordenacao/filtro_ordenacao_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace notas_fiscais_rel_page {

// The chips' value of "Qualquer": no condition.
constexpr int kQualquer = 1000;

// The badge's colour of a situation; none for a batch still in processing.
QColor corSituacao(std::optional<EnumSituacaoNotaFiscal> situacao) {
    // An invalid colour stands for "no badge"; `atualizar` tests `isValid()` to leave the text out
    // as well.
    if (!situacao) return {};
    switch (*situacao) {
    case EnumSituacaoNotaFiscal::autorizada: return QColor(0x43, 0xA0, 0x47);
    case EnumSituacaoNotaFiscal::naoEnviada: return QColor(0xFB, 0x8C, 0x00);
    case EnumSituacaoNotaFiscal::denegada: return QColor(0xFD, 0xD8, 0x35);
    case EnumSituacaoNotaFiscal::cancelada: return QColor(0xE5, 0x39, 0x35);
    case EnumSituacaoNotaFiscal::indefinida: return QColor(0x75, 0x75, 0x75);
    case EnumSituacaoNotaFiscal::loteEmProcessamento: break;
    }
    return {};
}

}  // namespace notas_fiscais_rel_page

// The order matters: the export button, the empty view and the filters go into the options before
// the listing is built, and the model needs the listing's view as its parent. The closing
// `atualizar` shows the state the controller already has, since it is shared and may have rows
// from before this page.
NotasFiscaisRelPage::NotasFiscaisRelPage(std::shared_ptr<NotasFiscaisRelController> controller, AppController* app,
                                         std::optional<int> filtroPeriodo, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), app_(app), filtroPeriodo_(filtroPeriodo) {
    PaginaRelatorio::pintarFundo(this, QStringLiteral("NotasFiscaisRelPage"));
    // The first callback exports the PDF, the second the CSV.
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    vazio_ = PaginaRelatorio::novoVazio();
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Notas fiscais");
    opcoes.vazio = vazio_;
    opcoes.chaveLista = QStringLiteral("Lista NotasFiscais");
    opcoes.cabecalho = {QString(), QStringLiteral("Valor")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd. de notas");
    opcoes.chaveQuantidade = QStringLiteral("QtdNotasFiscais");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("ValorTotalNotasFiscais");
    opcoes.exportacao = {exportar_};
    opcoes.filtros = filtros();
    // The task is dropped here, so a failure has to be dealt with inside `filtrar`, which shows it
    // in a dialog.
    opcoes.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new LinhasRelatorioModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new LinhaRelatorioDelegate({}, listagem_->lista()));
    PaginaRelatorio::preencher(this, listagem_);
    // With the page as receiver the connection ends when the page is destroyed, while the shared
    // controller may live on.
    connect(controller_.get(), &NotasFiscaisRelController::changed, this, &NotasFiscaisRelPage::atualizar);
    atualizar();
}

// Creates the filter controllers as children of this page and returns the widgets in panel order.
// It must run before `filtrosNaTela`, which reads those controllers without checking for null.
QList<QWidget*> NotasFiscaisRelPage::filtros() {
    using notas_fiscais_rel_page::kQualquer;
    periodo_ = new FiltroPeriodoController(this);
    const auto situacao = [](EnumSituacaoNotaFiscal s) {
        return FiltroOpcoesItem{EnumSituacaoNotaFiscalHelper::descricao(s), EnumSituacaoNotaFiscalHelper::value(s)};
    };
    // A batch in processing is not offered as a choice; such documents are listed under
    // "Qualquer". `kQualquer` must stay different from the values of both enums, because the
    // selected number is looked up in them.
    situacao_ = new FiltroOpcoesChipController(
        {situacao(EnumSituacaoNotaFiscal::autorizada), situacao(EnumSituacaoNotaFiscal::naoEnviada),
         situacao(EnumSituacaoNotaFiscal::denegada), situacao(EnumSituacaoNotaFiscal::cancelada),
         situacao(EnumSituacaoNotaFiscal::indefinida), FiltroOpcoesItem{QStringLiteral("Qualquer"), kQualquer}},
        kQualquer, this);
    const auto modelo = [](EnumModelo m) { return FiltroOpcoesItem{EnumModeloHelper::descricao(m), EnumModeloHelper::value(m)}; };
    modelo_ = new FiltroOpcoesChipController(
        {modelo(EnumModelo::NFe), modelo(EnumModelo::NFCe), FiltroOpcoesItem{QStringLiteral("Qualquer"), kQualquer}}, kQualquer,
        this);
    // 0 sorts by date and is the initial choice, 1 sorts by number and series; `filtrosNaTela`
    // compares with these numbers.
    ordenacao_ = new FiltroOrdenacaoController({{QStringLiteral("Data"), 0}, {QStringLiteral("Núm/Série"), 1}}, 0, this);
    return {new FiltroPeriodoWidget(periodo_), new FiltroOpcoesChipWidget(situacao_, QStringLiteral("Situação")),
            new FiltroOpcoesChipWidget(modelo_, QStringLiteral("Modelo")), new FiltroOrdenacaoWidget(ordenacao_)};
}

NotasFiscaisRelController::Filtros NotasFiscaisRelPage::filtrosNaTela() const {
    NotasFiscaisRelController::Filtros f;
    // A missing bound becomes a null QDateTime, which the controller takes as no limit on that
    // side.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    // "Qualquer" is no value of the enum, so the lookup leaves the condition unset; the same goes
    // for the model.
    f.situacao = EnumSituacaoNotaFiscalHelper::getByValue(situacao_->itemSelecionado());
    f.modelo = EnumModeloHelper::getByValue(modelo_->itemSelecionado());
    f.ordenacao = ordenacao_->itemSelecionado() == 1 ? EnumNotasFiscaisOrdenacao::porNumero : EnumNotasFiscaisOrdenacao::porData;
    f.ascendente = ordenacao_->ascendente();
    return f;
}

void NotasFiscaisRelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; the flag keeps a return to the page
    // from starting it over.
    if (iniciado_) return;
    iniciado_ = true;
    // Delayed until control is back in the event loop, so the start does not run inside the show
    // event. It is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // The dashboard asks for the whole period: no situation, no model.
        std::function<QCoro::Task<>()> filtrar = [this, c = controller_]() -> QCoro::Task<> {
            // Read when the callback is called, not when it is created, so it takes the period
            // held at that moment.
            NotasFiscaisRelController::Filtros f = filtrosNaTela();
            f.situacao.reset();
            f.modelo.reset();
            // Returned rather than awaited: the lambda is then no coroutine itself, and its
            // captures need not last until the query ends.
            return c->filtrar(std::move(f));
        };
        PaginaRelatorio::iniciar(this, periodo_, filtroPeriodo_, app_, listagem_, std::move(filtrar));
    });
}

void NotasFiscaisRelPage::atualizar() {
    const NotasFiscaisRelController& c = *controller_;
    // A cheap shared copy. The row function below captures it, so its indexes keep matching the
    // row count even after the controller replaces its list.
    const QList<NotaFiscalDto> notas = c.notasFiscais();
    model_->setLinhas(int(notas.size()), [notas](int i) {
        const NotaFiscalDto& n = notas.at(i);
        const QColor vermelho(0xE5, 0x39, 0x35);
        // First line: issue time on the left, situation on the right. The situation's text is left
        // blank when it has no colour, as for a batch in processing.
        LinhaRelatorioTexto primeira{
            {n.dataHoraEmissao.isNull() ? QString() : DateTimeExtension::formatted(n.dataHoraEmissao),
             n.situacao && notas_fiscais_rel_page::corSituacao(n.situacao).isValid()
                 ? EnumSituacaoNotaFiscalHelper::descricao(*n.situacao)
                 : QString()}};
        primeira.corDireita = notas_fiscais_rel_page::corSituacao(n.situacao);
        primeira.selo = true;
        // Second line: model, number and series on the left, such as "NFC-e Núm/Série: 1520/1",
        // and the value on the right.
        LinhaRelatorioTexto segunda{{EnumModeloHelper::descricao(n.modelo) + QStringLiteral(" Núm/Série: ") +
                                         QString::number(n.numero) + u'/' + QString::number(n.serie),
                                     DoubleExtension::money(n.valorTotal)},
                                    true};
        if (n.situacao == EnumSituacaoNotaFiscal::cancelada) segunda.corDireita = vermelho;
        return LinhaRelatorio{primeira, segunda};
    });
    // View 0 asks the user to apply the filter; view 1 says nothing was found and is right only
    // after a filtering has ended.
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    // Listing and report generation share one busy state; the report's text wins if both are
    // running.
    listagem_->mostrar(c.loading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"), notas.isEmpty());
    listagem_->setTotal(c.valorTotalNotasFiscais(), false, false);
    listagem_->setQuantidade(c.qtdNotasFiscais());
    exportar_->setVisible(!notas.isEmpty());
}

QCoro::Task<> NotasFiscaisRelPage::filtrar() {
    // This copy lives in the coroutine's frame and keeps the controller alive through the wait,
    // even if the page lets go of it.
    auto c = controller_;
    co_await ErrorDialog::showingFailure(this, c->filtrar(filtrosNaTela()));
}

QCoro::Task<> NotasFiscaisRelPage::exportar(bool pdf) { return PaginaRelatorio::exportar(this, controller_, pdf, exportar_); }
