/*
 * Closes a receipt: it writes the closing lines in a fixed order and ends with the paper cut, so
 * it must be the last block built on a document.
 */
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"

#include "app/shared/time/clock.h"

ComprovanteRodapeBloco::ComprovanteRodapeBloco(IComprovante& comprovante, bool teste, QString observacao,
                                               bool fonteAumentada, bool agradecimento)
    : comprovante_(comprovante),
      teste_(teste),
      observacao_(std::move(observacao)),
      fonteAumentada_(fonteAumentada),
      agradecimento_(agradecimento) {}

IComprovante& ComprovanteRodapeBloco::build() {
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    comprovante_.hr(QStringLiteral("="));
    comprovante_.text(QStringLiteral("NÃO É DOCUMENTO FISCAL"), centro);
    // The clock is read while building, so this is the time of printing and not that of the sale.
    comprovante_.text(QStringLiteral("Data/Hora: ") + Clock::current().now().toString(QStringLiteral("dd/MM/yy HH:mm:ss")),
                      centro);
    // Only a null text leaves the observation out; callers with none pass QString().
    if (!observacao_.isNull()) {
        comprovante_.line();
        comprovante_.text(QStringLiteral("Obs.: ") + observacao_, {.dobroAltura = fonteAumentada_});
    }
    if (agradecimento_) comprovante_.text(QStringLiteral("Obrigado, volte sempre!"), centro);
    if (teste_) comprovante_.text(QStringLiteral("TESTE DE IMPRESSÃO"), centro);
    // Whatever is written after the cut would come out on the next piece of paper.
    comprovante_.cut();
    return comprovante_;
}
