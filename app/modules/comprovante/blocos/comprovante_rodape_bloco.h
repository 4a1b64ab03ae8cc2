#pragma once

#include <QString>

#include "pkg_comprovante_impresso/i_comprovante.h"

// The common end of a receipt: a "=" rule, "NÃO É DOCUMENTO FISCAL", the time of printing,
// the observation, the thank-you and test lines when asked, and the cut.
class ComprovanteRodapeBloco {
public:
    ComprovanteRodapeBloco(IComprovante& comprovante, bool teste, QString observacao, bool fonteAumentada,
                           bool agradecimento);

    IComprovante& build();

private:
    IComprovante& comprovante_;
    bool teste_;
    QString observacao_;
    bool fonteAumentada_;
    bool agradecimento_;
};
