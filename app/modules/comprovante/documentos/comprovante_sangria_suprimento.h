#pragma once

#include <optional>

#include "app/modules/comprovante/documentos/comprovante_documento.h"

// The voucher of a cash withdrawal (a value below zero) or deposit, with its observation.
class ComprovanteSangriaSuprimento : public ComprovanteDocumento {
public:
    ComprovanteSangriaSuprimento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                                 double valor, std::optional<QString> observacao);
    void build() override;

    // "Sangria" below zero, else "Suprimento" (a value that is not a number too).
    static QString titulo(double valor);
    // The amount with "R$", without its sign.
    QString valorDisplay() const;

private:
    double valor_;
    std::optional<QString> observacao_;
};
