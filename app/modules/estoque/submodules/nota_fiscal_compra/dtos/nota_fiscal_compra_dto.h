#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_simple.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/enums/enum_situacao_nota_fiscal_compra.h"
#include "app/shared/dtos/i_base_dto.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/res_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/nfe_proc.h"

// An NF-e a supplier issued to the shop, imported from its XML or found by a DF-e query; the
// XML is kept zipped, as the supplier's signed bytes.
class NotaFiscalCompraDto : public IBaseDto {
public:
    // A new invoice of a full authorised document; `xml` is the nfeProc exactly as it came (the
    // file's or the distribution's bytes), kept unzipped until it is compressed for storage.
    // Raises "Não foi possível obter …" for the first field it cannot read.
    static NotaFiscalCompraDto fromNfeProc(const NFeProc& nfeProc, const QByteArray& xml);
    // A new invoice of a distribution summary: no XML until the document is downloaded.
    static NotaFiscalCompraDto fromResNfe(const ResNfe& resumo);
    // The invoice a stock entry's row names, carrying only its id.
    static NotaFiscalCompraDto novo(const QString& id);

    // The stored XML unzipped; none without stored XML or when the archive holds no file.
    std::optional<QByteArray> descompactarZipXml() const;
    // The document of the stored XML; none without it or when it is empty.
    std::optional<NFe> toNFe() const;

    QString nomeFornecedor;
    QString cpfCnpjFornecedor;
    QString chaveAcesso;
    int serie = 0;
    int numero = 0;
    QDateTime dataHoraEmissao;
    QByteArray xmlCompactado;
    EnumSituacaoNotaFiscalCompra situacao = EnumSituacaoNotaFiscalCompra::aguardandoXml;
    double valorTotal = 0;
    bool manifestacaoRealizada = false;
    std::optional<OperadorSimple> operador;
};
