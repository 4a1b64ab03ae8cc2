#include "app/modules/nfe_web_service_configuration/repositories/nfe_web_service_configuration_repository_local.h"

#include <QFile>
#include <QStringList>

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/assets.h"
#include "app/shared/repositories/column_values.h"

namespace NFeWebServiceSeed {

// The seed file's columns, in the file's order (the key is made here).
const QStringList& colunas() {
    static const QStringList nomes = {
        QStringLiteral("modelo"), QStringLiteral("uf"), QStringLiteral("ambiente"), QStringLiteral("versao"),
        QStringLiteral("endereco_qrcode"), QStringLiteral("endereco_danfe"), QStringLiteral("endereco_nfe_autorizacao"),
        QStringLiteral("endereco_nfe_consulta"), QStringLiteral("endereco_nfe_recepcao_evento"),
        QStringLiteral("endereco_nfe_inutilizacao"), QStringLiteral("proxy_api"),
        QStringLiteral("endereco_nfe_ret_autorizacao"), QStringLiteral("transmissao_sincrona"),
        QStringLiteral("endereco_dfe_consulta"), QStringLiteral("endereco_dfe_recepcao"),
        QStringLiteral("endereco_nfe_recepcao_evento_econf")};
    return nomes;
}

// Empty fields of the nullable columns are no value at all; elsewhere they are empty text.
bool anulavel(const QString& coluna) {
    return coluna == QLatin1String("proxy_api") || coluna == QLatin1String("endereco_nfe_ret_autorizacao");
}

bool inteira(const QString& coluna) {
    return coluna == QLatin1String("ambiente") || coluna == QLatin1String("transmissao_sincrona");
}

}  // namespace NFeWebServiceSeed

void NFeWebServiceConfigurationRepositoryLocal::addSeedRows(Batch& batch) {
    using namespace NFeWebServiceSeed;
    QFile arquivo(Assets::path(QStringLiteral("load_data/nfe_web_service_seed.csv")));
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw AppException(QStringLiteral("Não foi possível ler a lista de web services da NF-e."));
    }
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (linhas.isEmpty() || linhas.first().trimmed().split(QLatin1Char(',')) != colunas()) {
        throw AppException(QStringLiteral("A lista de web services da NF-e está em um formato desconhecido."));
    }
    QString sql = QStringLiteral("INSERT INTO nfe_web_service (id_nfe_web_service, data_hora_criado, ") +
                  colunas().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?, ?") +
                  QStringLiteral(", ?").repeated(colunas().size()) + QStringLiteral(");");
    const QString criado = BaseDtoTime::toIso(BaseDtoTime::now());
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QStringList campos = linhas[i].trimmed().split(QLatin1Char(','));
        if (campos.size() != colunas().size()) {
            throw AppException(QStringLiteral("A lista de web services da NF-e está em um formato desconhecido."));
        }
        QVariantList valores{Uuid::v1(), criado};
        for (qsizetype c = 0; c < campos.size(); ++c) {
            const QString& coluna = colunas()[c];
            const QString& campo = campos[c];
            if (campo.isEmpty() && anulavel(coluna)) {
                valores << QVariant();
            } else if (inteira(coluna)) {
                valores << campo.toInt();
            } else {
                valores << campo;
            }
        }
        batch.execute(sql, valores);
    }
}

void NFeWebServiceConfigurationRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE nfe_web_service (\n"
        "  id_nfe_web_service TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  modelo TEXT NOT NULL,\n"
        "  uf TEXT NOT NULL,\n"
        "  ambiente INTEGER NOT NULL,\n"
        "  versao TEXT NOT NULL,\n"
        "  endereco_qrcode TEXT NOT NULL,\n"
        "  endereco_danfe TEXT NOT NULL,\n"
        "  endereco_nfe_autorizacao TEXT NOT NULL,\n"
        "  endereco_nfe_consulta TEXT NOT NULL,\n"
        "  endereco_nfe_recepcao_evento TEXT NOT NULL,\n"
        "  endereco_nfe_recepcao_evento_econf TEXT NOT NULL,\n"
        "  endereco_nfe_inutilizacao TEXT NOT NULL,\n"
        "  proxy_api TEXT,\n"
        "  endereco_nfe_ret_autorizacao TEXT,\n"
        "  transmissao_sincrona INTEGER,\n"
        "  endereco_dfe_consulta TEXT,\n"
        "  endereco_dfe_recepcao TEXT\n"
        ")"));
    addSeedRows(batch);
}

namespace {

std::optional<QString> textoOuAusente(const SqlRow& row, const char* coluna) {
    const QVariant value = row.value(QString::fromLatin1(coluna));
    if (value.isNull()) return std::nullopt;
    return value.toString();
}

QVariant coluna(const std::optional<QString>& value) { return value ? QVariant(*value) : QVariant(); }

}  // namespace

NFeWebServiceConfigurationDto NFeWebServiceConfigurationRepositoryLocal::fromMap(const SqlRow& row) const {
    NFeWebServiceConfigurationDto dto;
    dto.base = baseFromMap(row);
    const auto modelo = EnumModeloHelper::getByModelo(row.value(QStringLiteral("modelo")).toString());
    if (!modelo) throw AppException(QStringLiteral("Modelo não encontrado"));
    dto.modelo = *modelo;
    dto.uf = row.value(QStringLiteral("uf")).toString();
    dto.ambiente = EnumAmbienteHelper::getByValue(row.value(QStringLiteral("ambiente")).toInt()).value_or(EnumAmbiente::producao);
    dto.versao_ = row.value(QStringLiteral("versao")).toString();
    dto.enderecoQrcode = row.value(QStringLiteral("endereco_qrcode")).toString();
    dto.enderecoDanfe = row.value(QStringLiteral("endereco_danfe")).toString();
    dto.enderecoNfeAutorizacao_ = textoOuAusente(row, "endereco_nfe_autorizacao");
    dto.enderecoNfeConsulta_ = textoOuAusente(row, "endereco_nfe_consulta");
    dto.enderecoNfeRecepcaoEvento_ = textoOuAusente(row, "endereco_nfe_recepcao_evento");
    dto.enderecoNfeRecepcaoEventoEconf_ = textoOuAusente(row, "endereco_nfe_recepcao_evento_econf");
    dto.enderecoNfeInutilizacao_ = textoOuAusente(row, "endereco_nfe_inutilizacao");
    dto.proxyApi_ = textoOuAusente(row, "proxy_api");
    dto.enderecoNfeRetAutorizacao_ = textoOuAusente(row, "endereco_nfe_ret_autorizacao");
    dto.transmissaoSincrona = row.value(QStringLiteral("transmissao_sincrona")).toInt() == 1;
    dto.enderecoDfeConsulta_ = textoOuAusente(row, "endereco_dfe_consulta");
    dto.enderecoDfeRecepcao_ = textoOuAusente(row, "endereco_dfe_recepcao");
    return dto;
}

ColumnMap NFeWebServiceConfigurationRepositoryLocal::toMap(const NFeWebServiceConfigurationDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("modelo"), EnumModeloHelper::modelo(record.modelo));
    map.insert(QStringLiteral("uf"), record.uf);
    map.insert(QStringLiteral("ambiente"), EnumAmbienteHelper::value(record.ambiente));
    map.insert(QStringLiteral("versao"), record.versao_);
    map.insert(QStringLiteral("endereco_qrcode"), record.enderecoQrcode);
    map.insert(QStringLiteral("endereco_danfe"), record.enderecoDanfe);
    map.insert(QStringLiteral("endereco_nfe_autorizacao"), coluna(record.enderecoNfeAutorizacao_));
    map.insert(QStringLiteral("endereco_nfe_consulta"), coluna(record.enderecoNfeConsulta_));
    map.insert(QStringLiteral("endereco_nfe_recepcao_evento"), coluna(record.enderecoNfeRecepcaoEvento_));
    map.insert(QStringLiteral("endereco_nfe_recepcao_evento_econf"), coluna(record.enderecoNfeRecepcaoEventoEconf_));
    map.insert(QStringLiteral("endereco_nfe_inutilizacao"), coluna(record.enderecoNfeInutilizacao_));
    map.insert(QStringLiteral("proxy_api"), coluna(record.proxyApi_));
    map.insert(QStringLiteral("endereco_nfe_ret_autorizacao"), coluna(record.enderecoNfeRetAutorizacao_));
    map.insert(QStringLiteral("transmissao_sincrona"), record.transmissaoSincrona ? 1 : 0);
    map.insert(QStringLiteral("endereco_dfe_consulta"), coluna(record.enderecoDfeConsulta_));
    map.insert(QStringLiteral("endereco_dfe_recepcao"), coluna(record.enderecoDfeRecepcao_));
    return map;
}
