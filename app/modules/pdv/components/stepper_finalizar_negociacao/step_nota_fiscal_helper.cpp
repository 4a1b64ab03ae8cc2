#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal_helper.h"

#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_emissao_nota_fiscal.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_controller.h"
#include "app/shared/utils/xml_utils.h"

std::exception_ptr StepNotaFiscalHelper::desembrulhar(std::exception_ptr erro) {
    const ExcEmissaoNotaFiscal* emissao = como<ExcEmissaoNotaFiscal>(erro);
    return emissao && emissao->cause() ? emissao->cause() : erro;
}

void StepNotaFiscalHelper::retomar(StepStore& step) {
    StepperLoadingController* stepper = step.controller();
    if (!stepper) return;
    // The failure shows before its run has ended, and a run still ending ignores a start: a
    // repair chosen in that moment starts the next run at its end, or the run would stop at
    // this step. Both the look and the end happen on the application's thread.
    if (stepper->running()) {
        QObject::connect(
            stepper, &StepperLoadingController::runEnded, stepper, [stepper] { stepper->start(false); },
            Qt::SingleShotConnection);
        return;
    }
    stepper->start(false);
}

QCoro::Task<> StepNotaFiscalHelper::compartilharXml(std::exception_ptr erro) {
    const ExcRejeicao* rejeicao = como<ExcRejeicao>(desembrulhar(erro));
    if (!rejeicao) co_return;
    const QString xml = QString::fromUtf8(rejeicao->xml());
    co_await XmlUtils::shareXML(xml);
}
