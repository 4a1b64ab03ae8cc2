/*
 * Runs a device's cash session from opening to closing and rebuilds its money from the movement
 * sources at each full read. getCurrent is the central read: it empties operacoes_, loads the
 * lines of the period and, for an open session, adds up the totals that fecharCaixa then saves.
 * getPrevious and getNext load lines too, but append them to operacoes_ without emptying it. The
 * quick checks, validarCaixaAberto and temCaixaAberto, ask the repository alone and leave that
 * list untouched. Opening and closing each write inside one database transaction.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"

#include <algorithm>
#include <cmath>

#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// The application's clock, which tests move.
QDateTime agora() { return Clock::current().now(); }

QString dataHora(const QDateTime& momento) { return momento.toString(QStringLiteral("dd/MM/yyyy HH:mm")); }

// Position of the method in the list of values; one that is not listed gives -1 and so sorts
// before the others.
int indiceDeclaracao(EnumFormaPagamento forma) {
    return int(EnumFormaPagamentoExtension::values().indexOf(forma));
}

// The sort is stable, so two totals of the same method keep the order they came in.
void ordenarTotais(FechamentoCaixaDto& caixa) {
    std::stable_sort(caixa.fechamentoCaixaFormaPagamentos.begin(), caixa.fechamentoCaixaFormaPagamentos.end(),
                     [](const auto& a, const auto& b) {
                         return indiceDeclaracao(a.formaPagamento) < indiceDeclaracao(b.formaPagamento);
                     });
}

const QString kCaixaFechado = QStringLiteral("Não é possível realizar esta operação com o caixa fechado.");

}  // namespace

FechamentoCaixaService::FechamentoCaixaService(std::shared_ptr<FechamentoCaixaRepositoryLocal> repository,
                                               Fontes repositoriosOperacoes)
    : BaseService(std::move(repository)), repositoriosOperacoes_(std::move(repositoriosOperacoes)) {}

// An open session's period runs far into the future, so lines dated after now still count.
void FechamentoCaixaService::lerOperacoes(FechamentoCaixaDto& caixa, const QString& idDispositivo) {
    // A session without an opening time starts its period now, so earlier lines are left out.
    const QDateTime inicio = caixa.dataAbertura.isNull() ? agora() : caixa.dataAbertura;
    const QDateTime fim = caixa.dataFechamento.isNull() ? agora().addDays(999) : caixa.dataFechamento;
    for (const auto& fonte : repositoriosOperacoes_) {
        // The end comes before the start in this call. Both are QDateTime, so swapping them would
        // still compile and ask for a reversed period.
        const QList<FechamentoCaixaOperacaoItem> linhas = fonte->getOperacoesByPeriod(fim, inicio, idDispositivo);
        operacoes_ << linhas;
        caixa.operacoes << linhas;
    }
}

// The list is emptied before the test for a session, so a device without one leaves no lines of an
// earlier read behind in operacoes().
std::optional<FechamentoCaixaDto> FechamentoCaixaService::getCurrent(const QString& idDispositivo) {
    std::optional<FechamentoCaixaDto> caixa = repository().getCurrent(idDispositivo);
    operacoes_.clear();
    if (!caixa) return caixa;
    caixa->operacoes.clear();
    lerOperacoes(*caixa, idDispositivo);
    if (caixa->aberto()) {
        // Summed in whole cents: thousands of lines added as doubles drift off the cent the
        // drawer really holds, and the closing stores these totals.
        const QList<EnumFormaPagamento> formas = EnumFormaPagamentoExtension::values();
        // One counter per method, at the same index as in `formas`. Lines of 0.10 and 0.20 give 10
        // + 20 = 30 cents and a total of 0.3, where adding the doubles gives 0.30000000000000004.
        QList<qint64> centavos(formas.size(), 0);
        for (const auto& linha : operacoes_) {
            const qsizetype indice = formas.indexOf(linha.formaPagamento);
            // A line whose method is not in the list adds to no total, yet stays among the
            // session's lines.
            if (indice >= 0) centavos[indice] += DoubleExtension::toCents(linha.valor);
        }
        for (qsizetype i = 0; i < formas.size(); ++i) {
            // Methods that isOperacao marks get no total, though their lines were counted above.
            // The others get one even when it is zero.
            if (EnumFormaPagamentoExtension::isOperacao(formas[i])) continue;
            FechamentoCaixaFormaPagamentoDto total;
            total.base = BaseDtoFields();
            total.formaPagamento = formas[i];
            total.valor = double(centavos[i]) / 100;
            total.idDispositivo = idDispositivo;
            caixa->fechamentoCaixaFormaPagamentos << total;
        }
    }
    // Outside the test for an open session, so the totals a closed session already carries are put
    // in the same order.
    ordenarTotais(*caixa);
    return caixa;
}

// Picks the deposit source out of the general list by its type. The pointer stays owned by
// repositoriosOperacoes_, so callers must not delete it; nullptr means no such source was given to
// the constructor.
const SuprimentoRepositoryLocal* FechamentoCaixaService::repositorioSuprimento() const {
    for (const auto& fonte : repositoriosOperacoes_)
        if (const auto* suprimentos = dynamic_cast<const SuprimentoRepositoryLocal*>(fonte.get())) return suprimentos;
    return nullptr;
}

// Only reports and never refuses: abrirCaixa has already made its own check. Standard exceptions
// are logged here, so a failed report does not stop the opening.
void FechamentoCaixaService::reportarCaixaAberto(const FechamentoCaixaDto& novo, const QString& idDispositivo) const {
    try {
        const std::optional<FechamentoCaixaDto> aberto = repository().getCaixaAberto(idDispositivo);
        if (!aberto) return;
        // A missing date goes into the report as an empty QVariant instead of a text.
        auto iso = [](const QDateTime& momento) { return momento.isNull() ? QVariant() : QVariant(BaseDtoTime::toIso(momento)); };
        ColetaErrosUtil::fechamentoCaixa(
            {{QStringLiteral("idFechamentoCaixa"), novo.base ? novo.base->id : QString()},
             {QStringLiteral("dataAbertura"), iso(novo.dataAbertura)},
             {QStringLiteral("dataFechamento"), iso(novo.dataFechamento)},
             {QStringLiteral("valorTotal"), novo.valorTotal()}},
            {{QStringLiteral("idCaixaAberto"), aberto->base ? aberto->base->id : QString()},
             {QStringLiteral("dataAberturaCaixaAberto"), iso(aberto->dataAbertura)},
             {QStringLiteral("valorTotal"), aberto->valorTotal()}},
            QString());
    } catch (const std::exception& e) {
        Logger::saveLogFile(QStringLiteral("Falha ao reportar caixa aberto: ") + QString::fromUtf8(e.what()), QString(), true);
    }
}

// The opening's checks read before its transaction; the "already open" check is repeated
// inside it, so two openings racing on one device cannot both write a session.
FechamentoCaixaDto FechamentoCaixaService::abrirCaixa(const QString& idDispositivo, const QDateTime& dataAbertura,
                                                      double valor) {
    // The open test comes first, since the date tests are meant for a finished session. After one
    // that ran from 08:00 to 18:00, an opening at 07:00 fails on the opening time and one at 17:00
    // on the closing time, while 18:00 exactly passes because the comparison is strict.
    auto recusar = [&](const std::optional<FechamentoCaixaDto>& atual) {
        if (!atual) return;
        if (atual->aberto()) throw AppException(QStringLiteral("Já existe um caixa aberto."));
        if (atual->dataAbertura > dataAbertura)
            throw AppException(QStringLiteral("Não é possível abrir o caixa, pois já existe um caixa com abertura em ") +
                               dataHora(atual->dataAbertura) + QStringLiteral(", posterior à data atual."));
        if (atual->dataFechamento > dataAbertura)
            throw AppException(QStringLiteral("Não é possível abrir o caixa, pois já existe um caixa com fechamento em ") +
                               dataHora(atual->dataFechamento) + QStringLiteral(", posterior à data atual."));
    };
    recusar(getCurrent(idDispositivo));

    FechamentoCaixaDto caixa;
    caixa.base = BaseDtoFields();
    caixa.base->id = Uuid::v1();
    caixa.dataAbertura = dataAbertura;
    caixa.idDispositivo = idDispositivo;
    SuprimentoDto suprimento;
    suprimento.base = BaseDtoFields();
    suprimento.base->id = Uuid::v1();
    suprimento.valor = valor;
    suprimento.idDispositivo = idDispositivo;

    reportarCaixaAberto(caixa, idDispositivo);

    FechamentoCaixaDto aberto;
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        // Reads through the transaction itself. The repository's record is enough here, as
        // `recusar` needs only the session's state and dates, not its lines.
        recusar(repository().getCurrent(idDispositivo, &txn));
        aberto = saveOrUpdateInTransaction(caixa, txn);
        const SuprimentoRepositoryLocal* suprimentos = repositorioSuprimento();
        // Tested whatever the amount, so an opening without a deposit also fails when the deposit
        // source is absent.
        if (!suprimentos)
            throw AppException(QStringLiteral("Não foi possível abrir o caixa.\nErro: Suprimento repository não encontrado."));
        // A zero or negative amount opens the session without a deposit row.
        if (valor > 0) suprimentos->saveInTransaction(suprimento, txn, false);
    });
    return aberto;
}

// Starts from getCurrent rather than the bare repository read because the live totals it adds are
// saved with the session. The session must also belong to the device the application runs on, so
// passing another device's id is refused.
FechamentoCaixaDto FechamentoCaixaService::fecharCaixa(const QString& idDispositivo) {
    std::optional<FechamentoCaixaDto> caixa = getCurrent(idDispositivo);
    if (!caixa) throw AppException(QStringLiteral("Não foi possível busca informações do caixa."));
    const QString atual = BaseCentralizadaState::idDispositivo();
    if (caixa->idDispositivo != atual)
        throw AppException(QStringLiteral("Não é possível fechar o caixa de outro dispositivo."));
    if (!caixa->aberto()) throw AppException(kCaixaFechado);
    // Read once, so the time checked against the opening is the very time stored as the closing.
    const QDateTime momento = agora();
    if (caixa->dataAbertura > momento) throw AppException(QStringLiteral("A data de fechamento é anterior a de abertura."));
    caixa->dataFechamento = momento;
    caixa->idDispositivo = atual;
    FechamentoCaixaDto fechado;
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) { fechado = saveOrUpdateInTransaction(*caixa, txn); });
    return fechado;
}

// Asks the sources directly, without filling operacoes_, and stops at the first one that has a
// line between now and the end of 2099.
bool FechamentoCaixaService::getPostDated(const QString& idDispositivo) {
    const QDateTime momento = agora();
    const QDateTime fim(QDate(2099, 12, 31), QTime(23, 59));
    for (const auto& fonte : repositoriosOperacoes_)
        if (!fonte->getOperacoesByPeriod(fim, momento, idDispositivo).isEmpty()) return true;
    return false;
}

// Shared end of getPrevious and getNext. It orders the totals the repository returned and adds the
// movement lines, but computes no live totals, even if the session is still open.
std::optional<FechamentoCaixaDto> FechamentoCaixaService::comTotaisOrdenados(std::optional<FechamentoCaixaDto> caixa,
                                                                             const QString& idDispositivo) {
    if (!caixa) return caixa;
    ordenarTotais(*caixa);
    lerOperacoes(*caixa, idDispositivo);
    return caixa;
}

std::optional<FechamentoCaixaDto> FechamentoCaixaService::getPrevious(const QString& id, const QString& idDispositivo) {
    return comTotaisOrdenados(repository().getPrevious(id, idDispositivo), idDispositivo);
}

std::optional<FechamentoCaixaDto> FechamentoCaixaService::getNext(const QString& id, const QString& idDispositivo) {
    return comTotaisOrdenados(repository().getNext(id, idDispositivo), idDispositivo);
}

// Always checks the application's own device and loads no movement lines, which keeps it cheap to
// call before an operation.
void FechamentoCaixaService::validarCaixaAberto() {
    const std::optional<FechamentoCaixaDto> caixa = repository().getCurrent(BaseCentralizadaState::idDispositivo());
    if (!caixa || !caixa->aberto()) throw AppException(kCaixaFechado);
    if (caixa->dataAbertura > agora())
        throw AppException(QStringLiteral("Não é possível realizar esta operação, pois o caixa foi aberto em ") +
                           dataHora(caixa->dataAbertura) + QStringLiteral(", posterior à data atual."));
}

// Looks only at whether the session is open: one whose opening lies in the future gives true here
// but makes validarCaixaAberto throw.
bool FechamentoCaixaService::temCaixaAberto(const QString& idDispositivo) {
    const std::optional<FechamentoCaixaDto> caixa = repository().getCurrent(idDispositivo);
    return caixa && caixa->aberto();
}
