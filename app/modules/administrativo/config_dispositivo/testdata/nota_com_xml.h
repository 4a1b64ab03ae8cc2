#pragma once

#include <QDateTime>

#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"

// An authorised NFC-e created at `criado` whose authorisation request holds `bytes` of XML,
// stored on the current database.
inline void salvarNotaComXml(int numero, const QDateTime& criado, int bytes = 1024) {
    NotaFiscalDto n;
    n.base = BaseDtoFields();
    n.base->dataHoraCriado = criado;
    n.chaveAcesso = QStringLiteral("k%1").arg(numero);
    n.serie = 1;
    n.numero = numero;
    n.dataHoraEmissao = criado;
    n.cnf = QStringLiteral("1");
    n.situacao = EnumSituacaoNotaFiscal::autorizada;
    n.idDispositivo = QStringLiteral("dev");
    n.autorizacao.xmlEnviado = QByteArray(bytes, 'x');
    NotaFiscalRepositoryLocal().save(n, false);
}
