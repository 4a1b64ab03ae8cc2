#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "testing/stand_ins/sefaz/sefaz_server.h"

// The parts of SefazServer shared between its files; tests use SefazServer itself.
namespace sefaz_server {

// The text SEFAZ answers a status with.
QString motivoPadrao(const QString& cStat);
QString escapar(QString text);
// Now, as SEFAZ writes its times.
QString agora();

// SEFAZ's national reception of the recipient's manifestation events (acknowledgement 210210
// and confirmation 210200, body 91): per access key the events it registered and the statuses
// scripted for the next ones. Its owner serialises the calls.
class RecepcaoEventoNacional {
public:
    // The retEnvEvento of one envEvento whose batch already passed its schema. Each event is
    // checked on its own as SEFAZ does (its signature with xmlsec1 against `caPath`, its author
    // against the client certificate's CNPJ, its Id, body and sequence); what fails goes to
    // `violar`.
    QString responder(const QString& mensagem, const SefazRoteiro& roteiro, const QString& caPath,
                      const QString& cnpjCertificado, const std::function<void(const QString&)>& violar);

    void roteirizar(const QString& chave, const QString& cStat) { roteiros_[chave] << cStat; }
    QStringList registrados(const QString& chave) const { return registrados_.value(chave); }
    // The keys of the acknowledgements registered since the last call.
    QStringList tomarCiencias();

private:
    QMap<QString, QStringList> roteiros_;
    QMap<QString, QStringList> registrados_;
    QStringList ciencias_;
    qint64 protocolos_ = 0;
};

}  // namespace sefaz_server
