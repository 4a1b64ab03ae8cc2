#pragma once

#include <QString>

// Values of the published NF-e layout, and which schema package is in force.
namespace NFeLayout {

inline QString namespaceNFe() { return QStringLiteral("http://www.portalfiscal.inf.br/nfe"); }
inline QString versao() { return QStringLiteral("4.00"); }

// The schema package the documents must satisfy ("PL_010d", later "PL_010e"): SEFAZ moves
// from one to the next by technical notes, so it is a setting.
QString pacoteSchemas();
void setPacoteSchemas(const QString& pacote);

} // namespace NFeLayout
