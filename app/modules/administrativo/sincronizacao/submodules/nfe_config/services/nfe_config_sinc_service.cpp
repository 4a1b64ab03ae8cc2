/*
 * Brings NF-e settings from the centralised base into this device without losing what belongs to
 * the device. Feed downloads are merged with the stored row inside the write transaction, and
 * answers to post and put are merged with the record that was sent. The initial download skips
 * that merge and starts from new-installation values. Downloads end in aplicar, which queues the
 * application's reload.
 */
#include "app/modules/administrativo/sincronizacao/submodules/nfe_config/services/nfe_config_sinc_service.h"

#include <QCoreApplication>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/logger.h"

void NfeConfigSincService::buscarCargaInicial(LoadingDialogController& loading) {
    // Writes the rows as read, without the device's own fields: a device at series 2, number 150
    // ends at 0 and 0.
    BaseSincService::buscarCargaInicial(loading, [this](QList<NfeConfigDto>& records, Batch& batch) {
        for (NfeConfigDto& record : records) comVersaoQrCode(record);
        repository().saveInBatch(records, batch);
    });
    // Runs only when the download returned normally; an exception above skips the reload.
    aplicar();
}

void NfeConfigSincService::antesDeGravar(NfeConfigDto& baixada, DatabaseExecutor& txn) {
    // Read through the transaction that will write, not when the download was fetched. If the
    // number went from 150 to 151 in between, 151 is kept.
    if (const std::optional<NfeConfigDto> atual = repository().get(&txn)) manterDoDispositivo(baixada, *atual);
    // Must follow the merge: done first, it would put the default in place of the version the
    // device already has.
    comVersaoQrCode(baixada);
}

void NfeConfigSincService::comVersaoQrCode(NfeConfigDto& baixada) {
    if (!baixada.versaoQrCode) baixada.versaoQrCode = NfeConfigRepositoryLocal::kVersaoQrCodePadrao;
}

NfeConfigDto NfeConfigSincService::post(const NfeConfigDto& record) {
    NfeConfigDto respondida = RecordSincService::post(record);
    // Merges from the record sent, not the stored row, so an edit from series 2 to 4 survives as
    // 4.
    manterDoDispositivo(respondida, record);
    return respondida;
}

NfeConfigDto NfeConfigSincService::put(const NfeConfigDto& record) {
    NfeConfigDto respondida = RecordSincService::put(record);
    manterDoDispositivo(respondida, record);
    return respondida;
}

void NfeConfigSincService::manterDoDispositivo(NfeConfigDto& recebida, const NfeConfigDto& doDispositivo) {
    // From here to enviarCamposReformaTributaria the device's value wins unconditionally. A new
    // device-only field must be added to this list, or a download will reset it.
    recebida.nfcHabilitada = doDispositivo.nfcHabilitada;
    recebida.ambiente = doDispositivo.ambiente;
    recebida.dataHoraEntradaEmContingencia = doDispositivo.dataHoraEntradaEmContingencia;
    recebida.informacoesPosHabilitado = doDispositivo.informacoesPosHabilitado;
    recebida.obrigatorioInformarInstituicaoFinanceira = doDispositivo.obrigatorioInformarInstituicaoFinanceira;
    recebida.obrigatorioInformarBandeiraCartao = doDispositivo.obrigatorioInformarBandeiraCartao;
    recebida.obrigatorioInformarNumeroAutorizacao = doDispositivo.obrigatorioInformarNumeroAutorizacao;
    recebida.justificativaContingenciaNfce = doDispositivo.justificativaContingenciaNfce;
    recebida.serieNfce = doDispositivo.serieNfce;
    recebida.serieNfe = doDispositivo.serieNfe;
    recebida.tipoEmissaoNfce = doDispositivo.tipoEmissaoNfce;
    recebida.ultimoNumeroNfce = doDispositivo.ultimoNumeroNfce;
    recebida.ultimoNumeroNfe = doDispositivo.ultimoNumeroNfe;
    recebida.enviarCamposReformaTributaria = doDispositivo.enviarCamposReformaTributaria;
    // These last four are shared fields: the received value wins and the device's fills in only
    // what is missing.
    if (!recebida.imprimirComprovanteNaoFiscal) recebida.imprimirComprovanteNaoFiscal = doDispositivo.imprimirComprovanteNaoFiscal;
    if (recebida.motivoCancelamentoNfce.isNull()) recebida.motivoCancelamentoNfce = doDispositivo.motivoCancelamentoNfce;
    if (recebida.informacoesAdicionais.isNull()) recebida.informacoesAdicionais = doDispositivo.informacoesAdicionais;
    if (!recebida.versaoQrCode) recebida.versaoQrCode = doDispositivo.versaoQrCode;
}

void NfeConfigSincService::aplicar() const {
    if (!recarregar_) return;
    // Captures a copy of the function and not this, so the queued call does not depend on the
    // service still existing.
    OffUiThread::postToThreadOf(QCoreApplication::instance(), [recarregar = recarregar_] {
        try {
            recarregar();
        } catch (const std::exception& e) {
            // Caught here because the call runs from the event loop, where no caller could handle
            // it.
            Logger::saveLogFile(e, QString(), true);
        }
    });
}
