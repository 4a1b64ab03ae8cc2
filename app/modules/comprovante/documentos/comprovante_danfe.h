#pragma once

#include <QDateTime>
#include <optional>

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"

// The DANFE of an NFC-e on the receipt printer. A document issued in offline contingency
// prints as two copies, the consumer's and the establishment's (`viaConsumidor`), each with
// the contingency notice in place of the authorisation.
class ComprovanteDANFE : public ComprovanteDocumento {
public:
    struct Dados {
        NFe nfe;
        QString protocolo;
        // The authorisation time; not printed in contingency.
        QDateTime dataAutorizacao;
        // Where the approximate tax figures come from.
        QString fonteTributos;
        bool viaConsumidor = false;
        // SEFAZ's message for the consumer; given only for companies in MS.
        QString mensagemSefaz;
        QString observacao;
        std::optional<QString> numeroAtendimento;
    };

    ComprovanteDANFE(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada, Dados dados);
    void build() override;

private:
    Dados dados_;
};
