/*
 * Runs the sales searches of the listing, keeps the rows of the last one that listed together with
 * the filters that found them, and derives the total, the payment summaries and the report from
 * that pair. A search goes through filtrar(): the query runs through consultas_, and its rows are
 * stored only when no later search has taken over. The total, filtros() and relatorio() read just
 * the stored state, so they describe the listed search even while another one is running. load()
 * is separate and fills the permission settings that decide whether the totals can be masked.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/controllers/pdv_listagem_controller.h"

#include <QPointer>
#include <QScopeGuard>
#include <QVarLengthArray>
#include <algorithm>
#include <utility>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

// consultas_ takes its executor from s_, not from the parameter, which has been moved from by
// then; this relies on s_ being declared before consultas_ in the class.
PdvListagemController::PdvListagemController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

// Closing the listing with a year's rows on it does not hold the interface while they are freed.
PdvListagemController::~PdvListagemController() { releaseOffUiThread(std::move(vendas_)); }

void PdvListagemController::load() {
    set(isLoading_, true);
    // Runs on leaving the scope, so after the notify() below and also when get() throws.
    const auto fim = qScopeGuard([this] { set(isLoading_, false); });
    // With no permission service the settings stay empty, and exibirBotaoVisualizarTotais() then
    // answers false.
    permissoes_ = s_.permissoesService ? s_.permissoesService->get() : std::nullopt;
    notify();
}

QCoro::Task<> PdvListagemController::filtrar(Filtros filtros) {
    set(filtrando_, true);
    // A filter that is not set, or a customer or operator without a base, goes to the service as
    // an empty id.
    const QString idCliente = filtros.cliente && filtros.cliente->base ? filtros.cliente->base->id : QString();
    const QString idOperador = filtros.operador && filtros.operador->base ? filtros.operador->base->id : QString();
    const QString idDispositivo = filtros.dispositivo ? filtros.dispositivo->idDispositivo : QString();
    // Captures copies and never `this`: the query may still be running after the controller is
    // gone, and the shared pointer keeps the service alive until it ends.
    std::function<QList<VendaSimpleDto>()> consulta = [vendaService = s_.vendaService, filtros, idCliente, idOperador,
                                                       idDispositivo] {
        return vendaService->getVendasSimple(filtros.dataHoraInicial, filtros.dataHoraFinal, idCliente, filtros.situacao,
                                             idDispositivo, idOperador, filtros.identificador.value_or(QString()));
    };
    // The controller can be destroyed during the wait, so nothing of it may be touched after the
    // co_await before self has been tested.
    QPointer<PdvListagemController> self(this);
    UltimaConsulta::Resposta<QList<VendaSimpleDto>> resposta = co_await consultas_.executar(std::move(consulta));
    // Left behind by a search started later, which lists instead. A year's rows take a tenth of
    // a second to free, so the list left behind, like the one replaced, is freed on a worker.
    if (!self || resposta.substituida) {
        releaseOffUiThread(std::move(resposta.valor));
        // filtrando_ stays set on purpose: the later search is the one that clears it. A failure
        // of the overtaken search is dropped here as well.
        co_return;
    }
    // A failed search brings no value, so the rows and filters of the previous one stay; on
    // success both change together, with no co_await between them.
    if (resposta.valor) {
        releaseOffUiThread(std::exchange(vendas_, std::move(*resposta.valor)));
        filtrosListados_ = std::move(filtros);
    }
    // Cleared before the rethrow below, so that a failed search does not leave the screen marked
    // as searching.
    filtrando_ = false;
    notify();
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

// In whole cents, each amount rounded as it is added: a day of sales added as doubles drifts
// off the cent. A cancelled sale stays listed but holds no money of the shop's.
double PdvListagemController::valorTotalNegociacoes() const {
    // Sales of 42 and 40 with a cancelled one of 10 give 4200 + 4000 = 8200 cents, returned as 82.
    qint64 centavos = 0;
    for (const VendaSimpleDto& v : vendas_)
        if (!v.cancelada()) centavos += DoubleExtension::toCents(v.valorTotal.value_or(0));
    return double(centavos) / 100;
}

bool PdvListagemController::exibirBotaoVisualizarTotais() const {
    if (!s_.appController || s_.appController->operadorAdmin() || s_.appController->operadorGerente()) return false;
    return permissoes_ && permissoes_->validarVisualizacaoTotaisCaixa;
}

// A first pass pairs each code with its amount and adds up what was paid; the second takes the
// change off the cash and groups by method. Credit 30.0 and cash 15.0 for a total of 40: paid 4500
// cents, change 500, cash that stayed 1000, so the texts show 30,00 and 10,00.
QStringList PdvListagemController::resumoPagamentos(const VendaSimpleDto& venda) {
    // Read in place and grouped by method (a sale has a handful of entries): painting a long
    // list asks every row for its summary.
    struct Entrada {
        EnumFormaPagamento forma;
        qint64 centavos;
    };
    QVarLengthArray<Entrada, 8> entradas;
    qint64 soma = 0;
    qint64 dinheiro = 0;
    int quantasDinheiro = 0;
    const QStringView formas(venda.formaPagamento);
    const QStringView valores(venda.valoresPagamento);
    qsizetype posicaoValor = 0;
    for (const QStringView codigo : formas.tokenize(u',', Qt::SkipEmptyParts)) {
        // Each code uses up one value. The last value has no comma after it and runs to the end of
        // the text; when there are fewer values than codes, the remaining codes get 0 cents.
        qsizetype fimValor = valores.indexOf(u',', posicaoValor);
        if (fimValor < 0) fimValor = valores.size();
        const qint64 centavos =
            posicaoValor < valores.size()
                ? DoubleExtension::toCents(valores.mid(posicaoValor, fimValor - posicaoValor).trimmed().toDouble())
                : 0;
        posicaoValor = fimValor + 1;
        // Added before the code is looked up: an amount under an unknown code gets no text but
        // still counts as paid when the change is worked out.
        soma += centavos;
        bool ok = false;
        const int valor = codigo.trimmed().toInt(&ok);
        const std::optional<EnumFormaPagamento> forma = ok ? EnumFormaPagamentoExtension::getByValue(valor) : std::nullopt;
        if (!forma) continue;
        entradas.append(Entrada{*forma, centavos});
        if (*forma == EnumFormaPagamento::dinheiro) {
            dinheiro += centavos;
            ++quantasDinheiro;
        }
    }
    const qint64 troco = soma - DoubleExtension::toCents(venda.valorTotal.value_or(0));
    struct Grupo {
        EnumFormaPagamento forma;
        int quantas;
        qint64 centavos;
    };
    QVarLengthArray<Grupo, 8> grupos;
    // The change went back in cash: the cash entries share what stayed, the odd cents going to
    // the first ones, so that the cash group sums to exactly what stayed.
    const qint64 dinheiroFicou = dinheiro - troco;
    int dinheiroVisto = 0;
    for (Entrada e : entradas) {
        if (e.forma == EnumFormaPagamento::dinheiro && !venda.vendaCancelada) {
            // All the cash went back as change, as with Pix 30.0 and cash 5.0 for a total of 30,
            // so no cash entry is shown.
            if (dinheiroFicou <= 0) continue;
            // 1001 cents over three entries give 334, 334 and 333. The divisor is at least 1,
            // since this very entry was counted. An entry whose share is 0 still counts in the
            // group's number.
            e.centavos = dinheiroFicou / quantasDinheiro + (dinheiroVisto++ < dinheiroFicou % quantasDinheiro ? 1 : 0);
        } else if (e.centavos <= 0) {
            continue;
        }
        // New groups go at the end, which keeps the methods in the order of their first entry.
        auto grupo = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& g) { return g.forma == e.forma; });
        if (grupo == grupos.end()) {
            grupos.append(Grupo{e.forma, 1, e.centavos});
        } else {
            ++grupo->quantas;
            grupo->centavos += e.centavos;
        }
    }
    QStringList textos;
    for (const Grupo& g : grupos)
        textos << EnumFormaPagamentoExtension::descricao(g.forma) +
                      (g.quantas >= 2 ? QStringLiteral(" (%1)").arg(g.quantas) : QString()) + QLatin1Char(' ') +
                      DoubleExtension::moneyOfCents(g.centavos);
    return textos;
}

QList<ReportFilter> PdvListagemController::filtros() const {
    QList<ReportFilter> linhas;
    const Filtros& f = filtrosListados_;
    // A period with neither end may give no line, hence the optional.
    if (const auto periodo = ReportFilter::periodo(f.dataHoraInicial, f.dataHoraFinal)) linhas << *periodo;
    if (f.cliente) linhas << ReportFilter{QStringLiteral("Cliente: "), f.cliente->nome};
    if (f.operador) linhas << ReportFilter{QStringLiteral("Usuário: "), f.operador->nome};
    if (f.dispositivo) linhas << ReportFilter{QStringLiteral("Dispositivo: "), f.dispositivo->nome.value_or(QString())};
    const QString situacao = EnumVendaSituacaoHelper::descricao(f.situacao);
    if (!situacao.trimmed().isEmpty()) linhas << ReportFilter{QStringLiteral("Situação da venda: "), situacao};
    return linhas;
}

Report<VendaSimpleDto> PdvListagemController::relatorio() const {
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    const std::optional<ConfigComprovantesDto> config =
        s_.configComprovantesService ? s_.configComprovantesService->get() : std::nullopt;
    const QString titulo = QStringLiteral("Negociações");
    Report<VendaSimpleDto> relatorio;
    relatorio.title = titulo;
    relatorio.companyName = empresa ? empresa->nome : QString();
    if (empresa) relatorio.logo = empresa->logoEmpresa;
    relatorio.showLogo = config && config->habilitadoLogoEmpresa;
    relatorio.filters = filtros();
    // The order of the columns must match the order of the values in rowMapper below. The quantity
    // counts the cancelled sales too, unlike the money total.
    relatorio.columns = {
        ReportColumn{.title = QStringLiteral("Negociação"),
                     .flex = 3,
                     .customTotalizador = QStringLiteral("Qtd. de ") + titulo.toLower() + QStringLiteral(": ") +
                                          QString::number(vendas_.size())},
        ReportColumn{.title = QStringLiteral("Data"), .flex = 3, .alignment = ReportAlignment::center},
        ReportColumn{.title = QStringLiteral("Cliente"), .flex = 6},
        ReportColumn{.title = QStringLiteral("Pagamento"), .flex = 4},
        ReportColumn{.title = QStringLiteral("Total R$"),
                     .flex = 3,
                     .alignment = ReportAlignment::centerRight,
                     .totalizar = true,
                     .typeFormat = TypeFormat::moneyWithoutSymbol}};
    // Captures nothing, so the report can outlive the controller. The amount stays a number for
    // the column to format and add up.
    relatorio.rowMapper = [](const VendaSimpleDto& v) {
        return QVariantList{v.codigoNoRelatorio(),
                            v.dataHoraCriado.isNull() ? QString() : DateTimeExtension::formatted(v.dataHoraCriado),
                            v.nomeCliente,
                            resumoPagamentos(v).join(QStringLiteral("\r\n")), v.valorTotal.value_or(0)};
    };
    relatorio.foraDosTotais = [](const VendaSimpleDto& v) { return v.cancelada(); };
    // The report holds its own list, so a later search does not change it.
    relatorio.data = vendas_;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> PdvListagemController::gerarReport() {
    co_return std::make_unique<Report<VendaSimpleDto>>(relatorio());
}
