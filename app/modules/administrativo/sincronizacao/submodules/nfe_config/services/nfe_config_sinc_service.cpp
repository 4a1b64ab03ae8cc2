#include "app/modules/administrativo/sincronizacao/submodules/nfe_config/services/nfe_config_sinc_service.h"

#include <QCoreApplication>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/logger.h"

void NfeConfigSincService::buscarCargaInicial(LoadingDialogController& loading) {
    BaseSincService::buscarCargaInicial(loading);
    aplicar();
}

void NfeConfigSincService::antesDeSalvar(NfeConfigDto& baixada) {
    const std::optional<NfeConfigDto> atual = repository().get();
    if (!atual) return;
    baixada.nfcHabilitada = atual->nfcHabilitada;
    baixada.ambiente = atual->ambiente;
    baixada.dataHoraEntradaEmContingencia = atual->dataHoraEntradaEmContingencia;
    baixada.informacoesPosHabilitado = atual->informacoesPosHabilitado;
    baixada.obrigatorioInformarInstituicaoFinanceira = atual->obrigatorioInformarInstituicaoFinanceira;
    baixada.obrigatorioInformarBandeiraCartao = atual->obrigatorioInformarBandeiraCartao;
    baixada.obrigatorioInformarNumeroAutorizacao = atual->obrigatorioInformarNumeroAutorizacao;
    baixada.justificativaContingenciaNfce = atual->justificativaContingenciaNfce;
    baixada.serieNfce = atual->serieNfce;
    baixada.serieNfe = atual->serieNfe;
    baixada.tipoEmissaoNfce = atual->tipoEmissaoNfce;
    baixada.ultimoNumeroNfce = atual->ultimoNumeroNfce;
    baixada.ultimoNumeroNfe = atual->ultimoNumeroNfe;
    baixada.enviarCamposReformaTributaria = atual->enviarCamposReformaTributaria;
    if (!baixada.imprimirComprovanteNaoFiscal) baixada.imprimirComprovanteNaoFiscal = atual->imprimirComprovanteNaoFiscal;
    if (baixada.motivoCancelamentoNfce.isNull()) baixada.motivoCancelamentoNfce = atual->motivoCancelamentoNfce;
    if (baixada.informacoesAdicionais.isNull()) baixada.informacoesAdicionais = atual->informacoesAdicionais;
    if (!baixada.versaoQrCode) baixada.versaoQrCode = atual->versaoQrCode;
}

void NfeConfigSincService::aplicar() const {
    if (!recarregar_) return;
    OffUiThread::postToThreadOf(QCoreApplication::instance(), [recarregar = recarregar_] {
        try {
            recarregar();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e, QString(), true);
        }
    });
}
