/*
 * Drives the form that voids a range of numbers. load() presets the series,
 * numeracaoNaoUtilizada() may fill the range from a search, and perguntaConfirmacao() words the
 * question from the current fields. save() validates, sends and stores, leaving the stored record
 * in `salva_`, which afterSave() uses to refresh the form, tell the list, close and inform.
 */
#include "app/modules/nota_fiscal_inutilizacao/controllers/nota_fiscal_inutilizacao_cadastro_controller.h"

#include <QPointer>

#include "app/modules/administrativo/nfe_config/exceptions/nfe_config_not_configured_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/stores/loading_scope.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"

// The store is built from `d_`, not `d`, which has been moved from by then; this relies on `d_`
// being declared first.
NotaFiscalInutilizacaoCadastroController::NotaFiscalInutilizacaoCadastroController(Dependencias d, QObject* parent)
    : IFormController(parent),
      d_(std::move(d)),
      notaInutilizada_(NotaFiscalInutilizacaoStore::novo(d_.idDispositivoAtual ? d_.idDispositivoAtual() : QString())) {}

void NotaFiscalInutilizacaoCadastroController::load() {
    const LoadingScope carregando(*this);
    const std::optional<NfeConfigDto> config = d_.nfeConfigRepository->get();
    // Without a configuration the series falls back to 0.
    notaInutilizada_->setSerie(config ? config->serieNfce : 0);
}

void NotaFiscalInutilizacaoCadastroController::save() {
    const NotaFiscalInutilizacaoStore& nota = *notaInutilizada_;
    // The checks run in this order and the first failure is the one reported. None of them touches
    // SEFAZ or the database.
    if (!nota.modelo()) throw AppException(QStringLiteral("É necessário selecionar um modelo."));
    if (nota.numeracaoFinal() < nota.numeracaoInicial())
        throw AppException(QStringLiteral("A numeração inicial deve ser menor ou igual a numeração final."));
    if (nota.justificativa().size() < 15)
        throw AppException(QStringLiteral("A justificativa deve conter no mínimo 15 caracteres."));
    // Set only after the checks. `nota` refers to this same store, so the toDto() below carries
    // the date.
    notaInutilizada_->setDataInutilizacao(Clock::current().now());
    const NotaFiscalInutilizacaoDto inutilizada = d_.service->inutilizar(nota.toDto());
    // Kept outside the try: a refusal here means nothing was voided, so it must reach the operator
    // without the message saying that the range was.
    try {
        salva_ = d_.service->salvarInutilizada(inutilizada);
    } catch (const std::exception& e) {
        // SEFAZ has voided the range already: the operator must know it was not recorded here.
        throw AppException(QStringLiteral("A faixa foi inutilizada na SEFAZ, mas não foi gravada: ") +
                           AppException::logTextOf(e));
    }
}

void NotaFiscalInutilizacaoCadastroController::afterSave() {
    if (!salva_) return;
    // Replaces the store object, so a reference obtained earlier from notaInutilizada() must not
    // be used after this call.
    notaInutilizada_ = NotaFiscalInutilizacaoStore::fromDto(*salva_);
    if (d_.lista) d_.lista->notifyOnDataChanged(*salva_, false);
    setFormChanged(false);
    // Stays empty when the stored record carries no protocol, and the message then ends after its
    // label.
    const QString protocolo = salva_->autorizacao && salva_->autorizacao->protocolo
                                  ? QString::number(*salva_->autorizacao->protocolo)
                                  : QString();
    if (d_.fechar) d_.fechar();
    if (d_.informar) d_.informar(QStringLiteral("Numeração inutilizada na SEFAZ.\nProtocolo: ") + protocolo);
}

QString NotaFiscalInutilizacaoCadastroController::perguntaConfirmacao() const {
    const NotaFiscalInutilizacaoStore& nota = *notaInutilizada_;
    const QString modelo = nota.modelo() ? EnumModeloHelper::descricao(*nota.modelo()) : QString();
    // Equal ends get the singular wording: 7 to 7 asks about number 7 alone.
    if (nota.numeracaoInicial() == nota.numeracaoFinal())
        return QStringLiteral("O número %1 da série %2 de %3 será inutilizado na SEFAZ e não poderá mais ser usado. "
                              "Deseja continuar?")
            .arg(nota.numeracaoInicial())
            .arg(nota.serie())
            .arg(modelo);
    return QStringLiteral("Os números de %1 a %2 da série %3 de %4 serão inutilizados na SEFAZ e não poderão mais ser "
                          "usados. Deseja continuar?")
        .arg(nota.numeracaoInicial())
        .arg(nota.numeracaoFinal())
        .arg(nota.serie())
        .arg(modelo);
}

QCoro::Task<> NotaFiscalInutilizacaoCadastroController::numeracaoNaoUtilizada() {
    // The controller may be destroyed while the coroutine is suspended, so `self` is tested after
    // each wait before a member is touched.
    QPointer<NotaFiscalInutilizacaoCadastroController> self(this);
    // Shared with the reading closure, which captures the repository and this flag instead of the
    // controller and so does not depend on its lifetime.
    auto configurada = std::make_shared<bool>(false);
    std::function<void()> ler = [repository = d_.nfeConfigRepository, configurada] {
        *configurada = repository->get().has_value();
    };
    auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(ler));
    const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
    if (falha) std::rethrow_exception(falha);
    // Checked before the search opens, so an installation without NF-e settings gets the exception
    // instead of a screen.
    if (!*configurada) throw NFeConfigNotConfiguredException();
    if (!self) co_return;
    RouteResult aberta = d_.abrirNumeracoesNaoUtilizadas();
    const RouteAnswer escolhida = co_await std::move(aberta);
    // A search closed without a pick, or an answer that is not a map, leaves the form as it was.
    if (!self || !escolhida || escolhida->typeId() != QMetaType::QVariantMap) co_return;
    const QVariantMap mapa = escolhida->toMap();
    NotaFiscalInutilizacaoStore& nota = *notaInutilizada_;
    // Keys are applied one by one, and a missing key leaves its field alone. The justification is
    // not part of the answer, so text already typed survives.
    if (mapa.contains(QStringLiteral("modelo")))
        nota.setModelo(EnumModeloHelper::getByValue(mapa.value(QStringLiteral("modelo")).toInt()));
    if (mapa.contains(QStringLiteral("serie"))) nota.setSerie(mapa.value(QStringLiteral("serie")).toLongLong());
    if (mapa.contains(QStringLiteral("numeracao"))) {
        nota.setNumeracaoInicial(mapa.value(QStringLiteral("numeracao")).toLongLong());
        nota.setNumeracaoFinal(mapa.value(QStringLiteral("numeracao")).toLongLong());
    }
}
