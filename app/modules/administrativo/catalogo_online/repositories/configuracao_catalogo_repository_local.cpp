#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"

#include <algorithm>

#include "app/shared/repositories/column_values.h"
#include "pkg_utils/extensions/string_extension.h"

ConfiguracaoCatalogoRepositoryLocal::ConfiguracaoCatalogoRepositoryLocal()
    : ConfiguracaoCatalogoRepositoryLocal(std::make_shared<ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal>()) {}

ConfiguracaoCatalogoRepositoryLocal::ConfiguracaoCatalogoRepositoryLocal(
    std::shared_ptr<ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal> horarios)
    : ParentTableRepositoryLocal({horarios}), horarios_(std::move(horarios)) {}

void ConfiguracaoCatalogoRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE config_catalogo (\n"
        "  id_config_catalogo TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  catalogo_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  menu_digital_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  dark_mode_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  cor_primaria_light_mode TEXT NOT NULL,\n"
        "  cor_primaria_dark_mode TEXT NOT NULL,\n"
        "  areas_atendidas TEXT,\n"
        "  logo BLOB,\n"
        "  capa BLOB,\n"
        "  subdominio TEXT,\n"
        "  mostrar_taxas_delivery INTEGER NOT NULL DEFAULT 0,\n"
        "  bloquear_pedidos_fora_do_horario INTEGER NOT NULL DEFAULT 0,\n"
        "  login_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  ultimo_id_pedido_importado INTEGER NOT NULL DEFAULT 0,\n"
        "  ultimo_id_pedido_migracao TEXT,\n"
        "  id_dispositivo_polling TEXT NOT NULL DEFAULT '00000000-0000-0000-0000-000000000000',\n"
        "  aviso_sonoro INTEGER NOT NULL DEFAULT 0,\n"
        "  aviso_sonoro_continuo INTEGER NOT NULL DEFAULT 0,\n"
        "  notificacao_habilitada INTEGER NOT NULL DEFAULT 0,\n"
        "  pedidos_menu_digital_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  opcoes_entrega INTEGER NOT NULL DEFAULT \"[2, 1, 4]\",\n"
        "  formas_pagamento_entrega_retirada TEXT NOT NULL DEFAULT \"[0, 1]\",\n"
        "  url_facebook TEXT,\n"
        "  url_instagram TEXT,\n"
        "  controle_estoque_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  ocultar_produtos_sem_estoque_catalogo_online INTEGER NOT NULL DEFAULT 0,\n"
        "  aviso_escassez_catalogo_online_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  qtd_estoque_aviso_escassez_catalogo_online DOUBLE NOT NULL DEFAULT 0,\n"
        "  controle_estoque_menu_digital_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  ocultar_produtos_sem_estoque_menu_digital INTEGER NOT NULL DEFAULT 0\n"
        ");"));
}

QList<ConfiguracaoCatalogoDto> ConfiguracaoCatalogoRepositoryLocal::getFull(
    const ReadOptions<ConfiguracaoCatalogoDto>& options) const {
    ReadOptions<ConfiguracaoCatalogoDto> parents = options;
    parents.test = nullptr;
    QList<ConfiguracaoCatalogoDto> configuracoes = queryRecords(parents);
    QList<ConfiguracaoCatalogoDto> result;
    for (ConfiguracaoCatalogoDto& configuracao : configuracoes) {
        ReadOptions<CatalogoHorarioAtendimentoDto> byParent;
        byParent.where = QStringLiteral("id_config_catalogo = ?");
        byParent.whereArgs = {configuracao.base->id};
        byParent.deleted = options.deleted;
        byParent.txn = options.txn;
        QList<CatalogoHorarioAtendimentoDto> horarios = horarios_->queryRecords(byParent);
        // A period without an opening time goes last.
        std::stable_sort(horarios.begin(), horarios.end(),
                         [](const CatalogoHorarioAtendimentoDto& a, const CatalogoHorarioAtendimentoDto& b) {
                             if (!a.inicio || !b.inicio) return a.inicio.has_value() && !b.inicio.has_value();
                             return std::pair(a.inicio->hour, a.inicio->minute) <
                                    std::pair(b.inicio->hour, b.inicio->minute);
                         });
        configuracao.horarios = horarios;
        if (!options.test || options.test(configuracao)) result.append(std::move(configuracao));
    }
    return result;
}

std::optional<ConfiguracaoCatalogoDto> ConfiguracaoCatalogoRepositoryLocal::get() const {
    const QList<ConfiguracaoCatalogoDto> found = getFull();
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

ConfiguracaoCatalogoDto ConfiguracaoCatalogoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ConfiguracaoCatalogoDto dto;
    dto.base = baseFromMap(row);
    dto.habilitado = flag(row, QStringLiteral("catalogo_habilitado"));
    dto.menuDigitalHabilitado = flag(row, QStringLiteral("menu_digital_habilitado"));
    dto.corPrimariaLightMode = StringExtension::hexToString(text(row, QStringLiteral("cor_primaria_light_mode")));
    dto.corPrimariaDarkMode = StringExtension::hexToString(text(row, QStringLiteral("cor_primaria_dark_mode")));
    dto.subdominio = text(row, QStringLiteral("subdominio"));
    dto.ultimoIdPedidoMigracao = text(row, QStringLiteral("ultimo_id_pedido_migracao"));
    dto.idDispositivoPolling = text(row, QStringLiteral("id_dispositivo_polling"));
    dto.controleEstoqueCatalogoOnlineHabilitado = flag(row, QStringLiteral("controle_estoque_catalogo_online_habilitado"));
    dto.avisoEscassezCatalogoOnlineHabilitado = flag(row, QStringLiteral("aviso_escassez_catalogo_online_habilitado"));
    dto.controleEstoqueMenuDigitalHabilitado = flag(row, QStringLiteral("controle_estoque_menu_digital_habilitado"));
    return dto;
}

ColumnMap ConfiguracaoCatalogoRepositoryLocal::toMap(const ConfiguracaoCatalogoDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("catalogo_habilitado"), fromFlag(record.habilitado));
    map.insert(QStringLiteral("menu_digital_habilitado"), fromFlag(record.menuDigitalHabilitado));
    map.insert(QStringLiteral("cor_primaria_light_mode"), StringExtension::toStringHex(record.corPrimariaLightMode));
    map.insert(QStringLiteral("cor_primaria_dark_mode"), StringExtension::toStringHex(record.corPrimariaDarkMode));
    map.insert(QStringLiteral("subdominio"), fromText(record.subdominio));
    return map;
}

void ConfiguracaoCatalogoRepositoryLocal::validate(const ConfiguracaoCatalogoDto& record, bool) const {
    if (!record.habilitado && !record.menuDigitalHabilitado) return;
    if (record.subdominio.isEmpty()) throw AppException(QStringLiteral("Informe um subdomínio."));
    if (record.corPrimariaLightMode.isEmpty()) throw AppException(QStringLiteral("Informe a cor primária."));
    if (record.corPrimariaDarkMode.isEmpty()) throw AppException(QStringLiteral("Informe a cor secundária."));
}
