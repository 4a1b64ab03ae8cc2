#pragma once

#include <QDateTime>
#include <optional>

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"

// The simplified DANFE of an NF-e on the receipt printer: issuer, emission, the access key
// with its barcode, recipient, items, totals and payments, additional information.
class ComprovanteDANFESimplificado : public ComprovanteDocumento {
public:
    struct Dados {
        NFe nfe;
        QString protocolo;
        QDateTime dataAutorizacao;
        QString mensagemSefaz;
        QString observacao;
        std::optional<QString> numeroAtendimento;
    };

    // Never with the logo.
    ComprovanteDANFESimplificado(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, Dados dados);
    void build() override;

    // "NORMAL", or the contingency that the emission type names.
    static QString descricaoTipoEmissao(const QString& tpEmis);

private:
    Dados dados_;
};
