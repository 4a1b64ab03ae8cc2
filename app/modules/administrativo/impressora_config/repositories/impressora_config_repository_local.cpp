#include "app/modules/administrativo/impressora_config/repositories/impressora_config_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "pkg_utils/extensions/string_extension.h"

void ImpressoraConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE impressora_config (\n"
        "  id_impressora_config TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  tipo_comunicacao_impressora INTEGER NOT NULL,\n"
        "  nome_impressora TEXT,\n"
        "  serial_impressora TEXT,\n"
        "  porta_comunicacao TEXT,\n"
        "  ip_comunicacao TEXT,\n"
        "  numero_colunas INTEGER NOT NULL DEFAULT 32,\n"
        "  tamanho_bobina_impressora INTEGER NOT NULL,\n"
        "  impressora_habilitada INTEGER NOT NULL DEFAULT 0,\n"
        "  configuracao INTEGER NOT NULL DEFAULT 0,\n"
        "  aumentar_fonte_impressao INTEGER NOT NULL DEFAULT 0,\n"
        "  is_elgin_mini_pdv INTEGER NOT NULL DEFAULT 0,\n"
        "  gaveta_dinheiro_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  gaveta_modelo_impressora INTEGER NOT NULL DEFAULT 0,\n"
        "  gaveta_comando_abertura TEXT\n"
        ")"));
}

ImpressoraConfigDto ImpressoraConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ImpressoraConfigDto dto;
    dto.base = baseFromMap(row);
    dto.tipoComunicacaoImpressora =
        EnumPrinterTypeValues::getByValue(int(integer(row, QStringLiteral("tipo_comunicacao_impressora")).value_or(-1)));
    dto.nomeImpressora = text(row, QStringLiteral("nome_impressora"));
    dto.serialImpressora = text(row, QStringLiteral("serial_impressora"));
    dto.portaComunicacao = text(row, QStringLiteral("porta_comunicacao"));
    dto.ipComunicacao = text(row, QStringLiteral("ip_comunicacao"));
    if (const auto colunas = integer(row, QStringLiteral("numero_colunas"))) dto.numeroColunas = int(*colunas);
    if (const auto bobina = integer(row, QStringLiteral("tamanho_bobina_impressora")))
        dto.tamanhoBobinaImpressora = int(*bobina);
    dto.impressoraHabilitada = flag(row, QStringLiteral("impressora_habilitada"));
    dto.configuracao = EnumPrinterModeHelper::getByValue(integer(row, QStringLiteral("configuracao")));
    dto.aumentarFonteImpressao = flag(row, QStringLiteral("aumentar_fonte_impressao"));
    dto.isElginMiniPdv = flag(row, QStringLiteral("is_elgin_mini_pdv"));
    dto.gavetaDinheiroHabilitado = flag(row, QStringLiteral("gaveta_dinheiro_habilitado"));
    dto.gavetaModeloImpressora =
        EnumGavetaDinheiroImpressoraHelper::getByValue(integer(row, QStringLiteral("gaveta_modelo_impressora")));
    dto.gavetaComandoAbertura = text(row, QStringLiteral("gaveta_comando_abertura"));
    return dto;
}

ColumnMap ImpressoraConfigRepositoryLocal::toMap(const ImpressoraConfigDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("tipo_comunicacao_impressora"),
               record.tipoComunicacaoImpressora ? QVariant(int(*record.tipoComunicacaoImpressora)) : QVariant());
    map.insert(QStringLiteral("nome_impressora"), fromText(record.nomeImpressora));
    map.insert(QStringLiteral("serial_impressora"), fromText(record.serialImpressora));
    map.insert(QStringLiteral("porta_comunicacao"), fromText(record.portaComunicacao));
    map.insert(QStringLiteral("ip_comunicacao"), fromText(record.ipComunicacao));
    map.insert(QStringLiteral("numero_colunas"), fromNumber(record.numeroColunas));
    map.insert(QStringLiteral("tamanho_bobina_impressora"), fromNumber(record.tamanhoBobinaImpressora));
    map.insert(QStringLiteral("impressora_habilitada"), fromFlag(record.impressoraHabilitada.value_or(false)));
    map.insert(QStringLiteral("configuracao"), record.configuracao ? QVariant(int(*record.configuracao)) : QVariant());
    map.insert(QStringLiteral("aumentar_fonte_impressao"), fromFlag(record.aumentarFonteImpressao.value_or(false)));
    map.insert(QStringLiteral("is_elgin_mini_pdv"), fromFlag(record.isElginMiniPdv));
    map.insert(QStringLiteral("gaveta_dinheiro_habilitado"), fromFlag(record.gavetaDinheiroHabilitado.value_or(false)));
    map.insert(QStringLiteral("gaveta_modelo_impressora"),
               int(record.gavetaModeloImpressora.value_or(EnumGavetaDinheiroImpressora::personalizado)));
    map.insert(QStringLiteral("gaveta_comando_abertura"), fromText(record.gavetaComandoAbertura));
    return map;
}

void ImpressoraConfigRepositoryLocal::validate(const ImpressoraConfigDto& record, bool) const {
    if (!record.impressoraHabilitada.value_or(false)) return;
    const auto tipo = record.tipoComunicacaoImpressora;
    if (tipo == EnumPrinterType::bluetooth && isNullOrWhiteSpace(record.nomeImpressora))
        throw AppException(QStringLiteral("Nome da impressora bluetooth é obrigatório."));
    if (tipo == EnumPrinterType::bluetooth && isNullOrWhiteSpace(record.serialImpressora))
        throw AppException(QStringLiteral("Serial da impressora bluetooth é obrigatório."));
    if (tipo == EnumPrinterType::usbSerial && isNullOrWhiteSpace(record.portaComunicacao))
        throw AppException(QStringLiteral("Porta de comunicação da impressora é obrigatório."));
    if (tipo == EnumPrinterType::network && isNullOrWhiteSpace(record.ipComunicacao))
        throw AppException(QStringLiteral("IP de comunicação da impressora é obrigatório."));
    if (!record.numeroColunas) throw AppException(QStringLiteral("Número de colunas da impressora é obrigatório."));
    // The settings screen files every printer without a drawer under the custom model, so the
    // custom command is asked for only of a drawer that is switched on.
    if (record.gavetaDinheiroHabilitado.value_or(false) &&
        record.gavetaModeloImpressora.value_or(EnumGavetaDinheiroImpressora::personalizado) ==
            EnumGavetaDinheiroImpressora::personalizado &&
        isNullOrWhiteSpace(record.gavetaComandoAbertura))
        throw AppException(QStringLiteral("Comando padrão da impressora é obrigatório."));
}
