#include "app/modules/administrativo/nfe_config/stores/certificado_digital_store.h"

void CertificadoDigitalStore::fromDto(const std::optional<CertificadoDigitalDto>& record) {
    action([&] {
        setSenha(record ? record->senha : QString());
        setVencimento(record ? record->vencimento : QDateTime());
        setSujeito(record ? record->sujeito : QString());
        setArquivo(record ? record->certificadoDigitalArquivo : QByteArray());
    });
}

QString CertificadoDigitalStore::toString() const {
    return QStringLiteral("CertificadoDigitalStore{vencimento: %1, sujeito: %2, arquivo: %3 bytes}")
        .arg(vencimento_.toString(Qt::ISODate), sujeito_)
        .arg(arquivo_.size());
}
