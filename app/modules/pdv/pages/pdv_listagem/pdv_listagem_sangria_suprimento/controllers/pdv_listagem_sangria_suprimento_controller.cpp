/*
 * Searches withdrawals and deposits on a worker and keeps the last result both as one list per
 * kind, for the totals, and as one merged list, for the screen and the report. All of that state
 * is replaced in publicar, which then notifies once. Cancelling is split in separate calls:
 * validarExclusao throws when the operation may not be cancelled, and passosCancelamento builds
 * the steps that later do it. Neither the steps nor excluir validate again, so the caller has to
 * run validarExclusao first.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/controllers/pdv_listagem_sangria_suprimento_controller.h"

#include <QPointer>
#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/stores/fechamento_caixa_store.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

// consultas_ reads its executor from s_, not from the parameter, which has been moved from by
// then; this relies on s_ being declared before consultas_.
PdvListagemSangriaSuprimentoController::PdvListagemSangriaSuprimentoController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

QCoro::Task<> PdvListagemSangriaSuprimentoController::filtrar(Filtros filtros) {
    // Who is not an administrator lists only his own operations, whatever the screen asked.
    const bool soOsProprios = s_.appController && !s_.appController->operadorAdmin();
    // Replaces even an operator chosen on the screen, so ultimaBusca_ and the report also show the
    // operator really used.
    if (soOsProprios) filtros.operador = s_.appController->operador();
    const QString dispositivo = filtros.dispositivo ? filtros.dispositivo->idDispositivo : QString();
    const QString operador = filtros.operador && filtros.operador->base ? filtros.operador->base->id : QString();
    set(filtrando_, true);
    // Captures the services and plain values but not this, so the read can finish on the worker
    // even after the controller is gone.
    std::function<Resultado()> consulta = [sangriaService = s_.sangriaService, suprimentoService = s_.suprimentoService,
                                           filtros, dispositivo, operador, soOsProprios] {
        Resultado r;
        // An empty id would list every operator's operations.
        if (soOsProprios && operador.isEmpty()) return r;
        // The kind "qualquer" passes both tests and reads both lists; a kind that was not asked
        // for keeps its empty list.
        if (filtros.tipo != EnumTipoOperacoesFiltradas::suprimentos)
            r.sangrias = sangriaService->getSangriasByDate(filtros.dataInicial, filtros.dataFinal, dispositivo, operador,
                                                           filtros.status);
        if (filtros.tipo != EnumTipoOperacoesFiltradas::sangrias)
            r.suprimentos = suprimentoService->getSuprimentosByDate(filtros.dataInicial, filtros.dataFinal, dispositivo,
                                                                    operador, filtros.status);
        return r;
    };
    // The controller may be destroyed while the coroutine is suspended, so no member is touched
    // after the wait until this pointer has been checked. A superseded search leaves filtrando_
    // true, because the newer one is still running and turns it off when it publishes.
    QPointer<PdvListagemSangriaSuprimentoController> self(this);
    UltimaConsulta::Resposta<Resultado> resposta = co_await consultas_.executar(std::move(consulta));
    // Left behind by a search started later, which lists instead.
    if (!self || resposta.substituida) co_return;
    // A failed search lists nothing.
    publicar(filtros, resposta.valor.value_or(Resultado{}));
    // Rethrown only after publishing, so the lists are already empty and filtrando_ is off when
    // the caller handles the error.
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

void PdvListagemSangriaSuprimentoController::publicar(const Filtros& filtros, Resultado resultado) {
    ultimaBusca_ = filtros;
    sangrias_ = resultado.sangrias;
    suprimentos_ = resultado.suprimentos;
    QList<OperacaoSangriaSuprimento> lista;
    for (const SangriaDto& s : resultado.sangrias) lista << OperacaoSangriaSuprimento{s, true};
    for (const SuprimentoDto& s : resultado.suprimentos) lista << OperacaoSangriaSuprimento{s, false};
    // Newest first; records without a creation time last.
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
        // When just one of the two lacks a time, the one that has it goes first. On equal times
        // the stable sort keeps the order of insertion, withdrawals before deposits.
        if (a.dataHoraCriado().isNull() != b.dataHoraCriado().isNull()) return b.dataHoraCriado().isNull();
        return a.dataHoraCriado() > b.dataHoraCriado();
    });
    filtroAtual_ = filtros.tipo;
    operacoes_ = lista;
    // Every field is set before the single notify, so listeners do not see the new list beside the
    // old filter or the busy flag.
    filtrando_ = false;
    notify();
}

void PdvListagemSangriaSuprimentoController::loadPermissoes() {
    // Without the service there are no permissions, which exibirBotaoVisualizarTotais treats as
    // not granted.
    permissoes_ = s_.permissoesService ? s_.permissoesService->get() : std::nullopt;
    notify();
}

// The totals are summed in whole cents, each amount rounded as it is added, as the register's
// own totals are: a day of small withdrawals added as doubles drifts off the cent.
double PdvListagemSangriaSuprimentoController::valorTotalSangrias() const {
    qint64 centavos = 0;
    // Withdrawals of -0.10 and -0.20 add up as -10 and -20, giving exactly -30 cents, returned as
    // -0.3. Every record found counts, cancelled ones included.
    for (const auto& s : sangrias_) centavos += DoubleExtension::toCents(s.valor);
    return double(centavos) / 100;
}

double PdvListagemSangriaSuprimentoController::valorTotalSuprimentos() const {
    qint64 centavos = 0;
    for (const auto& s : suprimentos_) centavos += DoubleExtension::toCents(s.valor);
    return double(centavos) / 100;
}

double PdvListagemSangriaSuprimentoController::valorTotalOperacoes() const {
    switch (filtroAtual_) {
    case EnumTipoOperacoesFiltradas::sangrias: return valorTotalSangrias();
    case EnumTipoOperacoesFiltradas::suprimentos: return valorTotalSuprimentos();
    case EnumTipoOperacoesFiltradas::qualquer: break;
    }
    // Withdrawals are negative, so adding gives the balance: -50.00 and 80.00 become -5000 + 8000
    // = 3000 cents, or 30.00.
    return double(DoubleExtension::toCents(valorTotalSangrias()) + DoubleExtension::toCents(valorTotalSuprimentos())) / 100;
}

// False for administrators and managers, whose totals are therefore never masked, and for others
// until loadPermissoes has brought the permission.
bool PdvListagemSangriaSuprimentoController::exibirBotaoVisualizarTotais() const {
    if (!s_.appController || s_.appController->operadorAdmin() || s_.appController->operadorGerente()) return false;
    return permissoes_ && permissoes_->validarVisualizacaoTotaisCaixa;
}

bool PdvListagemSangriaSuprimentoController::hideTotaisSangriaSuprimento() const {
    // The flag starts true, so where the button applies the totals are masked until the first
    // toggle.
    return exibirBotaoVisualizarTotais() && enableTotaisSangriaSuprimento_;
}

QList<ReportFilter> PdvListagemSangriaSuprimentoController::filtros() const {
    QList<ReportFilter> linhas;
    // Built from the last published search; a filter that was not set adds no line.
    if (const auto periodo = ReportFilter::periodo(ultimaBusca_.dataInicial, ultimaBusca_.dataFinal)) linhas << *periodo;
    if (ultimaBusca_.operador) linhas << ReportFilter{QStringLiteral("Usuário: "), ultimaBusca_.operador->nome};
    if (ultimaBusca_.dispositivo)
        linhas << ReportFilter{QStringLiteral("Dispositivo: "), ultimaBusca_.dispositivo->nome.value_or(QString())};
    const QString status = EnumStatusOperacoesFiltradasExtension::descricao(ultimaBusca_.status);
    if (!status.trimmed().isEmpty()) linhas << ReportFilter{QStringLiteral("Situação das operações: "), status};
    return linhas;
}

Report<OperacaoSangriaSuprimento> PdvListagemSangriaSuprimentoController::relatorio() const {
    // The company service is optional and its absence only leaves the name and logo out, whereas
    // comprovantesCaixaService is used unchecked and must be given.
    const std::optional<DadosEmpresaDto> empresa = s_.dadosEmpresaService ? s_.dadosEmpresaService->get() : std::nullopt;
    const ConfigComprovantesDto config = s_.comprovantesCaixaService->configComprovantes();
    Report<OperacaoSangriaSuprimento> relatorio;
    relatorio.title = EnumTipoOperacoesFiltradasExtension::descricao(ultimaBusca_.tipo);
    relatorio.companyName = empresa ? empresa->nome : QString();
    if (empresa) relatorio.logo = empresa->logoEmpresa;
    relatorio.showLogo = config.habilitadoLogoEmpresa;
    relatorio.filters = filtros();
    // The columns follow the order of the three values returned by rowMapper, so both change
    // together. The first shows a count in place of a sum, "Qtd.: 12" for twelve operations.
    relatorio.columns = {
        ReportColumn{.title = QStringLiteral("Data"),
                     .flex = 1,
                     .alignment = ReportAlignment::center,
                     .customTotalizador = QStringLiteral("Qtd.: ") + QString::number(operacoes_.size())},
        ReportColumn{.title = QStringLiteral("Operação"), .flex = 4},
        ReportColumn{.title = QStringLiteral("Total R$"),
                     .flex = 1,
                     .alignment = ReportAlignment::centerRight,
                     .totalizar = true,
                     .typeFormat = TypeFormat::moneyWithoutSymbol}};
    // Captures nothing, so the report does not depend on the controller staying alive. The amount
    // is passed as a number, not as text, because its column is totalled.
    relatorio.rowMapper = [](const OperacaoSangriaSuprimento& o) {
        QString texto = o.sangria ? QStringLiteral("Sangria ") : QStringLiteral("Suprimento ");
        if (o.cancelada()) texto += o.sangria ? QStringLiteral("(cancelada)") : QStringLiteral("(cancelado)");
        if (!o.dto.motivoExclusao.trimmed().isEmpty()) texto += QStringLiteral("\nMotivo: ") + o.dto.motivoExclusao;
        if (!o.dto.observacao.trimmed().isEmpty()) texto += QStringLiteral("\nObservação: ") + o.dto.observacao;
        return QVariantList{DateTimeExtension::formatted(o.dataHoraCriado()), texto, o.dto.valor};
    };
    relatorio.data = operacoes_;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> PdvListagemSangriaSuprimentoController::gerarReport() {
    co_return std::make_unique<Report<OperacaoSangriaSuprimento>>(relatorio());
}

// The checks run in order and the first that fails throws; returning normally means the operation
// may be cancelled.
void PdvListagemSangriaSuprimentoController::validarExclusao(const OperacaoSangriaSuprimento& operacao) const {
    const QString meuDispositivo = s_.appController ? s_.appController->baseCentralizada().idDispositivo() : QString();
    if (operacao.dto.idDispositivo != meuDispositivo)
        throw AppException(QStringLiteral("Não é possível excluir ") + operacao.tipoComArtigo() +
                           QStringLiteral(" de outro dispositivo."));
    const std::optional<FechamentoCaixaDto> caixa = s_.fechamentoCaixaService->getCurrent(meuDispositivo);
    if (!caixa) throw AppException(QStringLiteral("Não foi encontrado um fechamento de caixa atual para este dispositivo."));
    // With a session opened at 08:00, an operation from 07:30 belongs to an earlier one and is
    // refused, while one created exactly at 08:00 passes this test.
    if (caixa->dataAbertura > operacao.dataHoraCriado() || !caixa->dataFechamento.isNull())
        throw AppException(QStringLiteral("Não é possível excluir ") + operacao.tipoComArtigo() +
                           QStringLiteral(" de um caixa já fechado"));
    // Cancelling a withdrawal puts money back, so the cash check concerns deposits only.
    if (operacao.sangria) return;
    // Against the cash in the drawer: cancelling the deposit takes that money out of it.
    const double emCaixa = FechamentoCaixaStore::fromDto(caixa)->valorEmCaixaDinheiro();
    // Both sides are rounded to cents so that a floating-point residue does not refuse an exact
    // match: 99.9999999 in the drawer still covers a deposit of 100.00.
    if (DoubleExtension::toRound(emCaixa, 2) < DoubleExtension::toRound(operacao.dto.valor, 2))
        throw AppException(QStringLiteral("Não é possível excluir este suprimento pois o valor do caixa ficará negativo.\n"
                                          "Valor do suprimento: ") +
                           DoubleExtension::money(operacao.dto.valor) + QStringLiteral("\nValor em caixa: ") +
                           DoubleExtension::money(emCaixa));
}

void PdvListagemSangriaSuprimentoController::excluir(const OperacaoSangriaSuprimento& operacao) {
    if (operacao.sangria) {
        SangriaDto sangria;
        // Copies just the shared base part, reason for the cancellation included; whatever
        // SangriaDto adds of its own keeps its default.
        static_cast<MovimentoCaixaDto&>(sangria) = operacao.dto;
        s_.sangriaService->deleteRecord(sangria);
    } else {
        SuprimentoDto suprimento;
        static_cast<MovimentoCaixaDto&>(suprimento) = operacao.dto;
        s_.suprimentoService->deleteRecord(suprimento);
    }
}

QList<std::shared_ptr<StepStore>> PdvListagemSangriaSuprimentoController::passosCancelamento(
    const OperacaoSangriaSuprimento& operacao) {
    // Printer and receipt settings are read once, while the steps are built; changing them
    // afterwards does not affect steps already returned.
    const bool impressora = s_.comprovantesCaixaService->impressoraHabilitada();
    const ConfigComprovantesDto config = s_.comprovantesCaixaService->configComprovantes();
    auto servicos = s_;
    QList<std::shared_ptr<StepStore>> passos;
    passos << std::make_shared<StepStore>(
        QStringLiteral("Cancelar ") + operacao.tipo(), QStringLiteral("Cancelando ") + operacao.tipo() + QStringLiteral("..."),
        StepStore::OnError{},
        [this, operacao, servicos](StepStore&, bool) {
            // Nothing is cancelled until the step runs. It uses this, so the controller must
            // outlive it. If the deletion throws, the drawer is not opened.
            excluir(operacao);
            servicos.comprovantesCaixaService->abrirGavetaSemExibirErro();
        },
        false, QString(), operacao.sangria ? QStringLiteral("Sangria cancelada") : QStringLiteral("Suprimento cancelado"));
    // Placed after the cancelling step and holding its own copies of the services, operation and
    // settings. The printed reason is the one in operacao.dto, so it has to be filled in before
    // the steps are built.
    if (impressora && config.habilitadoCancelamento)
        passos << std::make_shared<StepImpressora>([servicos, operacao, config] {
            servicos.comprovantesCaixaService->imprimirCancelamentoSangriaSuprimento(operacao.dto.motivoExclusao, config,
                                                                                   operacao.dto.valor);
        });
    return passos;
}
