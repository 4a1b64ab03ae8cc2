/*
 * Filters, sorts and totals the receivables and builds their PDF and CSV reports. A filtering
 * copies its filters, then reads, sorts and reckons the rows in a function given to the query
 * runner; back in the coroutine, the answer replaces the listed rows only if the controller still
 * exists and no later filtering took over. Totals and exports read those listed rows, while the
 * header lines come from the filters last asked for. The column list and the cell list are matched
 * by position, so they must change together.
 */
#include "app/modules/relatorios/submodules/contas_receber/controllers/contas_receber_controller.h"

#include <QHash>
#include <QPointer>
#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "app/modules/relatorios/components/relatorio_pdf_agrupado.h"
#include "app/modules/relatorios/components/cabecalho_relatorio.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

namespace contas_receber_controller {

const QString kTitulo = QStringLiteral("Contas a receber");

// An invalid date becomes an empty cell, as for the settlement date of an open row.
QString data(const QDateTime& quando) {
    return quando.isValid() ? DateTimeExtension::formattedOnlyDate(quando) : QString();
}

// Right-aligned money column without the currency symbol; totalizar decides whether its values are
// summed in the totals. The title is read as UTF-8.
ReportColumn dinheiro(const char* titulo, int flex, bool totalizar) {
    return ReportColumn{.title = QString::fromUtf8(titulo),
                        .flex = flex,
                        .alignment = ReportAlignment::centerRight,
                        .totalizar = totalizar,
                        .typeFormat = TypeFormat::moneyWithoutSymbol};
}

// The order here must match celulas, eleven entries in each. Only interest, fine, received and
// still due are totalled.
QList<ReportColumn> colunas() {
    return {ReportColumn{.title = QStringLiteral("Liquidação"), .flex = 4, .alignment = ReportAlignment::center},
            ReportColumn{.title = QStringLiteral("Emissão"), .flex = 4, .alignment = ReportAlignment::center},
            ReportColumn{.title = QStringLiteral("Documento"), .flex = 5, .alignment = ReportAlignment::centerLeft},
            ReportColumn{.title = QStringLiteral("Vencimento"), .flex = 4, .alignment = ReportAlignment::center},
            dinheiro("Valor R$", 6, false),
            dinheiro("Juros R$", 4, true),
            dinheiro("Multa R$", 4, true),
            dinheiro("A liquidar R$", 6, false),
            dinheiro("Reparcelado R$", 6, false),
            dinheiro("Liquidado R$", 6, true),
            dinheiro("Ativo R$", 6, true)};
}

QVariantList celulas(const ContaReceberLinha& l) {
    const ContaPagarReceberDto& conta = l.conta.contaPagarReceber;
    return {data(l.dataLiquidacao),
            data(conta.base ? conta.base->dataHoraCriado : QDateTime()),
            conta.documento,
            data(conta.vencimento),
            conta.valor,
            l.jurosReais,
            l.multaReais,
            conta.valor,
            l.valorReparcelado,
            l.valorLiquidado,
            l.valorAtivo};
}

// "Endereço:" with the main address's pieces; a missing city or state still leaves its blank.
QString endereco(const ClienteDto& cliente) {
    // The first address marked as main is used. Without one, e stays default-built, and the result
    // is just the two blanks left by city and state.
    const auto principal = std::find_if(cliente.clienteEnderecos.cbegin(), cliente.clienteEnderecos.cend(),
                                        [](const ClienteEnderecoDto& e) { return e.principal; });
    EnderecoDto e;
    if (principal != cliente.clienteEnderecos.cend()) e = principal->endereco;
    // A separator is written only together with its value, so a missing number or district leaves
    // no stray comma. Full data gives " Rua das Flores, 12, Jardim, São Paulo, SP - CEP:
    // 01310-100".
    const auto peca = [](const QString& separador, const QString& valor) {
        return valor.isEmpty() ? QString() : separador + valor;
    };
    const QString cidade = e.cidade ? e.cidade->descricao : QString();
    const QString estado = e.cidade ? e.cidade->siglaEstado : QString();
    return peca(QStringLiteral(" "), e.logradouro) + peca(QStringLiteral(", "), e.numero) +
           peca(QStringLiteral(", "), e.bairro) + (cidade.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ") + cidade) +
           (estado.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ") + estado) +
           peca(QStringLiteral(" - CEP: "), e.cep);
}

// The name goes in as a label with an empty value. The address line is present even when blank,
// whereas phone and e-mail lines are left out when they hold only blanks.
QList<ReportFilter> cabecalhoCliente(const ClienteDto& cliente) {
    QList<ReportFilter> linhas{{cliente.nome, QString()}, {QStringLiteral("Endereço:"), endereco(cliente)}};
    if (!cliente.fone.trimmed().isEmpty()) linhas << ReportFilter{QStringLiteral("Telefone: "), cliente.fone};
    if (!cliente.email.trimmed().isEmpty()) linhas << ReportFilter{QStringLiteral("Email: "), cliente.email};
    return linhas;
}

// The rows by customer, groups in the order each customer first appears.
RelatorioPdfAgrupado<ContaReceberLinha>::Agrupamento porCliente() {
    // Rows group by customer id, not by name, so two customers with the same name get separate
    // groups. The header function dereferences the row's customer, which must not be null.
    return {[](const ContaReceberLinha& l) { return l.conta.contaPagarReceber.idCliente; },
            [](const ContaReceberLinha& l) { return cabecalhoCliente(*l.conta.cliente); }, celulas};
}

// The positions of the receivables in the order a filtering lists them. Each key is made once and
// only the positions move while sorting, so each receivable then moves once, straight into its
// row.
std::vector<qsizetype> ordem(const QList<ContasReceberDto>& contas, ContasReceberOrdenacao ordenacao, bool ascendente) {
    std::vector<qsizetype> posicoes(size_t(contas.size()));
    std::iota(posicoes.begin(), posicoes.end(), 0);
    const auto ordenarPor = [&](const auto& chaves) {
        // Descending order swaps the operands instead of reversing the result. Equal keys thus
        // compare as equal both ways, and the stable sort keeps them in the order they were read
        // in either direction.
        std::stable_sort(posicoes.begin(), posicoes.end(), [&](qsizetype a, qsizetype b) {
            return ascendente ? chaves[size_t(a)] < chaves[size_t(b)] : chaves[size_t(b)] < chaves[size_t(a)];
        });
    };
    switch (ordenacao) {
    case ContasReceberOrdenacao::Cliente: {
        // Each customer's name is folded once and the few distinct names sorted; the rows then
        // sort by the folded name's place, a number, instead of comparing texts. The rows of one
        // customer share its record, which finds its name's place without hashing the text.
        QHash<const ClienteDto*, qsizetype> nomeDoCliente;
        // Different customer records may fold to the same text, as "ALVARO" and "  álvaro " do.
        // This second map gives them one number, so their rows tie instead of being separated by
        // record.
        QHash<QString, qsizetype> nomePorTexto;
        std::vector<QString> dobrados;
        std::vector<qsizetype> nomeDaConta;
        nomeDaConta.reserve(posicoes.size());
        for (const ContasReceberDto& c : contas) {
            // The address works as a key because contas keeps the customer records alive for the
            // whole sort. The record must not be null, since its name is read below.
            auto it = nomeDoCliente.constFind(c.cliente.get());
            if (it == nomeDoCliente.cend()) {
                const QString dobrado = removerAcentos(c.cliente->nome).toLower().trimmed();
                auto nome = nomePorTexto.constFind(dobrado);
                if (nome == nomePorTexto.cend()) {
                    // The name's number is its index in dobrados, so the size has to be taken
                    // before the name is appended.
                    nome = nomePorTexto.insert(dobrado, qsizetype(dobrados.size()));
                    dobrados.push_back(dobrado);
                }
                it = nomeDoCliente.insert(c.cliente.get(), *nome);
            }
            nomeDaConta.push_back(*it);
        }
        // For rows named beto, alvaro, alvaro, dobrados is [beto, alvaro] and nomeDaConta is [0,
        // 1, 1]. Sorting the names gives porNome [1, 0].
        std::vector<qsizetype> porNome(dobrados.size());
        std::iota(porNome.begin(), porNome.end(), 0);
        std::sort(porNome.begin(), porNome.end(), [&](qsizetype a, qsizetype b) { return dobrados[size_t(a)] < dobrados[size_t(b)]; });
        std::vector<qsizetype> lugar(dobrados.size());
        // Inverts the permutation, from "which name is at this place" to "which place has this
        // name". In the example lugar is [1, 0], the row keys become [1, 0, 0] and the ascending
        // positions are 1, 2, 0.
        for (size_t i = 0; i < porNome.size(); ++i) lugar[size_t(porNome[i])] = qsizetype(i);
        std::vector<qsizetype> chaves;
        chaves.reserve(posicoes.size());
        for (const qsizetype nome : nomeDaConta) chaves.push_back(lugar[size_t(nome)]);
        ordenarPor(chaves);
        break;
    }
    case ContasReceberOrdenacao::Valor: {
        std::vector<double> chaves;
        chaves.reserve(posicoes.size());
        for (const ContasReceberDto& c : contas) chaves.push_back(c.contaPagarReceber.valor);
        ordenarPor(chaves);
        break;
    }
    case ContasReceberOrdenacao::Vencimento: {
        // Rows without a due date come first in either direction.
        std::vector<qint64> chaves;
        chaves.reserve(posicoes.size());
        for (const ContasReceberDto& c : contas) {
            const QDateTime& v = c.contaPagarReceber.vencimento;
            // The lowest 64-bit value stands for a missing due date and is recognised by the
            // comparison below.
            chaves.push_back(v.isValid() ? v.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min());
        }
        // This case needs its own comparison because ordenarPor would send undated rows to the end
        // when descending. Two undated rows compare as equal, which keeps the ordering valid and
        // leaves them in the order read.
        std::stable_sort(posicoes.begin(), posicoes.end(), [&](qsizetype a, qsizetype b) {
            const qint64 va = chaves[size_t(a)], vb = chaves[size_t(b)];
            const qint64 semData = std::numeric_limits<qint64>::min();
            if (va == semData || vb == semData) return va == semData && vb != semData;
            return ascendente ? va < vb : vb < va;
        });
        break;
    }
    }
    return posicoes;
}

}  // namespace contas_receber_controller

// The executor is read from s_, not from servicos, which has already been moved from. This relies
// on s_ being declared before consultas_.
ContasReceberController::ContasReceberController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

// Closing the report with tens of thousands of rows on it does not hold the interface while
// they are freed.
ContasReceberController::~ContasReceberController() { releaseOffUiThread(std::move(contas_)); }

// The filters come by value because the coroutine suspends: a reference could outlive the caller's
// object.
QCoro::Task<> ContasReceberController::filtrar(Filtros filtros) {
    set(filtrando_, true);
    filtrosExportados_ = filtros;
    ContasReceberFiltroDto filtro;
    filtro.inicio = filtros.dataHoraInicial;
    filtro.fim = filtros.dataHoraFinal;
    // A customer without a base record has no id to filter by and counts as no customer.
    filtro.idCliente = filtros.cliente && filtros.cliente->base ? filtros.cliente->base->id : QString();
    filtro.tipoPeriodo = filtros.tipoPeriodo;
    filtro.situacao = filtros.situacao;
    filtro.idDispositivo = filtros.dispositivo ? filtros.dispositivo->idDispositivo : QString();
    // The query captures shared services and copies of the filters, never this, so it can finish
    // even if the controller is destroyed meanwhile.
    std::function<QList<ContaReceberLinha>()> consulta =
        [service = s_.contasReceberService, financeiro = s_.financeiroConfigRepository, filtro,
         ordenacao = filtros.ordenacao, ascendente = filtros.ascendente] {
            QList<ContasReceberDto> contas = service->getContasReceber(filtro);
            const std::optional<FinanceiroConfigDto> config = financeiro->get();
            // Interest and fine are reckoned from these settings, so the query fails before
            // building a row without them.
            if (!config) throw AppException(QStringLiteral("Configurações financeiras não encontradas."));
            QList<ContaReceberLinha> linhas;
            linhas.reserve(contas.size());
            // The positions hold each index exactly once, so moving a receivable out of contas
            // never touches one already moved. Sorting must be finished before the first move,
            // since it reads the names and dates.
            for (qsizetype p : contas_receber_controller::ordem(contas, ordenacao, ascendente))
                linhas.emplaceBack(ContaReceberLinha::de(std::move(contas[p]), *config));
            return linhas;
        };
    // The controller may be destroyed while the query runs. The guarded pointer must be tested
    // after the wait, before any member is touched.
    QPointer<ContasReceberController> self(this);
    UltimaConsulta::Resposta<QList<ContaReceberLinha>> resposta = co_await consultas_.executar(std::move(consulta));
    // Freeing tens of thousands of rows would stall a frame: the list left behind by a filtering
    // started later, like the one replaced, goes to a worker.
    if (!self || resposta.substituida) {
        // A superseded answer also drops its failure and leaves filtrando_ on, because the later
        // filtering is the one that turns it off.
        releaseOffUiThread(std::move(resposta.valor));
        co_return;
    }
    // A failed query has no value, so the earlier rows and contasFiltradas_ stay as they were.
    if (resposta.valor) {
        releaseOffUiThread(std::exchange(contas_, std::move(*resposta.valor)));
        contasFiltradas_ = true;
    }
    filtrando_ = false;
    notify();
    // Rethrown last, so that listeners have already been told the filtering ended when the caller
    // gets the failure.
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

double ContasReceberController::valorTotalAtivo() const {
    // Amounts are added as whole cents to keep binary rounding from building up: 0.10 + 0.20 is
    // summed as 10 + 20 and returns 0.30.
    qint64 centavos = 0;
    for (const ContaReceberLinha& l : contas_) centavos += DoubleExtension::toCents(l.valorAtivo);
    return double(centavos) / 100;
}

double ContasReceberController::valorTotalLiquidado() const {
    qint64 centavos = 0;
    for (const ContaReceberLinha& l : contas_) centavos += DoubleExtension::toCents(l.valorLiquidado);
    return double(centavos) / 100;
}

QList<ReportFilter> ContasReceberController::filtros() const {
    const Filtros& f = filtrosExportados_;
    QList<ReportFilter> linhas;
    // With neither date there is no period line. Otherwise its label is replaced by the kind of
    // period, such as "Vencimento: ".
    if (std::optional<ReportFilter> periodo = ReportFilter::periodo(f.dataHoraInicial, f.dataHoraFinal)) {
        periodo->label = ContasReceberEnums::label(f.tipoPeriodo) + QStringLiteral(": ");
        linhas << *periodo;
    }
    linhas << ReportFilter{QStringLiteral("Situação"), ContasReceberEnums::label(f.situacao)};
    if (f.dispositivo) linhas << ReportFilter{QStringLiteral("Dispositivo: "), f.dispositivo->nome.value_or(QString())};
    return linhas;
}

// Shared by the PDF and the CSV, so both carry the same title, filters and columns, and both fail
// when the company header cannot be read.
PdfReport ContasReceberController::pdfSemGrupos() const {
    const CabecalhoRelatorio cabecalho = CabecalhoRelatorio::ler(s_.appController, s_.configComprovantesService);
    PdfReport pdf;
    pdf.title = contas_receber_controller::kTitulo;
    pdf.companyName = cabecalho.nomeEmpresa;
    pdf.filters = filtros();
    pdf.columns = contas_receber_controller::colunas();
    pdf.orientation = ReportOrientation::landscape;
    pdf.logo = cabecalho.logo;
    pdf.showLogo = cabecalho.exibirLogo;
    return pdf;
}

PdfReport ContasReceberController::pdfReport() const {
    PdfReport pdf = pdfSemGrupos();
    pdf.groups = RelatorioPdfAgrupado<ContaReceberLinha>::grupos(contas_, contas_receber_controller::porCliente());
    return pdf;
}

Report<ContaReceberLinha> ContasReceberController::relatorio() const {
    const PdfReport pdf = pdfSemGrupos();
    Report<ContaReceberLinha> relatorio;
    relatorio.title = pdf.title;
    relatorio.companyName = pdf.companyName;
    relatorio.filters = pdf.filters;
    relatorio.columns = pdf.columns;
    // Inserted at position 1, the same place the row mapper below inserts the customer's name.
    // Moving one without the other would shift the values under the wrong titles.
    relatorio.columns.insert(1, ReportColumn{.title = QStringLiteral("Cliente"), .flex = 4, .alignment = ReportAlignment::center});
    relatorio.rowMapper = [](const ContaReceberLinha& l) {
        QVariantList celulas = contas_receber_controller::celulas(l);
        celulas.insert(1, l.nomeCliente());
        return celulas;
    };
    // QList shares its data until one side changes, so this copy is cheap and a later filtering
    // does not alter the report.
    relatorio.data = contas_;
    relatorio.logo = pdf.logo;
    relatorio.showLogo = pdf.showLogo;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> ContasReceberController::gerarReport() {
    // Passes the ungrouped PDF, the rows and the grouping functions instead of finished groups.
    // The flat report goes along for the CSV.
    co_return std::make_unique<RelatorioPdfAgrupado<ContaReceberLinha>>(
        pdfSemGrupos(), contas_, contas_receber_controller::porCliente(), std::make_unique<Report<ContaReceberLinha>>(relatorio()));
}
