#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"

#include <algorithm>

#include "app/modules/administrativo/catalogo_online/repositories/lista_codigos_coluna.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sqlite_database.h"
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
    dto.logo = bytes(row, QStringLiteral("logo"));
    dto.capa = bytes(row, QStringLiteral("capa"));
    dto.darkModeHabilitado = flag(row, QStringLiteral("dark_mode_habilitado"));
    dto.corPrimariaLightMode = StringExtension::hexToString(text(row, QStringLiteral("cor_primaria_light_mode")));
    dto.corPrimariaDarkMode = StringExtension::hexToString(text(row, QStringLiteral("cor_primaria_dark_mode")));
    dto.areasAtendidas = text(row, QStringLiteral("areas_atendidas"));
    dto.subdominio = text(row, QStringLiteral("subdominio"));
    dto.mostrarTaxasDelivery = flag(row, QStringLiteral("mostrar_taxas_delivery"));
    dto.bloquearPedidosForaDoHorario = flag(row, QStringLiteral("bloquear_pedidos_fora_do_horario"));
    dto.loginHabilitado = flag(row, QStringLiteral("login_habilitado"));
    dto.ultimoIdPedidoMigracao = text(row, QStringLiteral("ultimo_id_pedido_migracao"));
    dto.ultimoIdPedidoImportado = integer(row, QStringLiteral("ultimo_id_pedido_importado")).value_or(0);
    dto.idDispositivoPolling = text(row, QStringLiteral("id_dispositivo_polling"));
    dto.avisoSonoro = flag(row, QStringLiteral("aviso_sonoro"));
    dto.avisoSonoroContinuo = flag(row, QStringLiteral("aviso_sonoro_continuo"));
    dto.notificacaoHabilitada = flag(row, QStringLiteral("notificacao_habilitada"));
    dto.pedidosMenuDigitalHabilitado = flag(row, QStringLiteral("pedidos_menu_digital_habilitado"));
    dto.opcoesEntrega = ListaCodigosColuna::ler<EnumOpcaoEntrega>(text(row, QStringLiteral("opcoes_entrega")),
                                                                  EnumOpcaoEntregaHelper::getByValue);
    dto.formasPagamentoEntregaRetirada = ListaCodigosColuna::ler<EnumCatalogoFormaPagamento>(
        text(row, QStringLiteral("formas_pagamento_entrega_retirada")), EnumCatalogoFormaPagamentoExtension::getByCodigo);
    dto.urlFacebook = text(row, QStringLiteral("url_facebook"));
    dto.urlInstagram = text(row, QStringLiteral("url_instagram"));
    dto.controleEstoqueCatalogoOnlineHabilitado = flag(row, QStringLiteral("controle_estoque_catalogo_online_habilitado"));
    dto.ocultarProdutosSemEstoqueCatalogoOnline = flag(row, QStringLiteral("ocultar_produtos_sem_estoque_catalogo_online"));
    dto.avisoEscassezCatalogoOnlineHabilitado = flag(row, QStringLiteral("aviso_escassez_catalogo_online_habilitado"));
    dto.qtdEstoqueAvisoEscassezCatalogoOnline =
        real(row, QStringLiteral("qtd_estoque_aviso_escassez_catalogo_online")).value_or(0);
    dto.controleEstoqueMenuDigitalHabilitado = flag(row, QStringLiteral("controle_estoque_menu_digital_habilitado"));
    dto.ocultarProdutosSemEstoqueMenuDigital = flag(row, QStringLiteral("ocultar_produtos_sem_estoque_menu_digital"));
    return dto;
}

ColumnMap ConfiguracaoCatalogoRepositoryLocal::toMap(const ConfiguracaoCatalogoDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("catalogo_habilitado"), fromFlag(record.habilitado));
    map.insert(QStringLiteral("menu_digital_habilitado"), fromFlag(record.menuDigitalHabilitado));
    map.insert(QStringLiteral("logo"), fromBytes(record.logo));
    map.insert(QStringLiteral("capa"), fromBytes(record.capa));
    map.insert(QStringLiteral("dark_mode_habilitado"), fromFlag(record.darkModeHabilitado));
    map.insert(QStringLiteral("cor_primaria_light_mode"), StringExtension::toStringHex(record.corPrimariaLightMode));
    map.insert(QStringLiteral("cor_primaria_dark_mode"), StringExtension::toStringHex(record.corPrimariaDarkMode));
    map.insert(QStringLiteral("areas_atendidas"), fromText(record.areasAtendidas));
    map.insert(QStringLiteral("subdominio"), fromText(record.subdominio));
    map.insert(QStringLiteral("mostrar_taxas_delivery"), fromFlag(record.mostrarTaxasDelivery));
    map.insert(QStringLiteral("bloquear_pedidos_fora_do_horario"), fromFlag(record.bloquearPedidosForaDoHorario));
    map.insert(QStringLiteral("login_habilitado"), fromFlag(record.loginHabilitado));
    map.insert(QStringLiteral("ultimo_id_pedido_migracao"), fromText(record.ultimoIdPedidoMigracao));
    map.insert(QStringLiteral("ultimo_id_pedido_importado"), record.ultimoIdPedidoImportado);
    // The column takes no null: none named is the all-zero id.
    map.insert(QStringLiteral("id_dispositivo_polling"), record.idDispositivoPolling.isEmpty()
                                                             ? ConfiguracaoCatalogoDto().idDispositivoPolling
                                                             : record.idDispositivoPolling);
    map.insert(QStringLiteral("aviso_sonoro"), fromFlag(record.avisoSonoro));
    map.insert(QStringLiteral("aviso_sonoro_continuo"), fromFlag(record.avisoSonoroContinuo));
    map.insert(QStringLiteral("notificacao_habilitada"), fromFlag(record.notificacaoHabilitada));
    map.insert(QStringLiteral("pedidos_menu_digital_habilitado"), fromFlag(record.pedidosMenuDigitalHabilitado));
    map.insert(QStringLiteral("opcoes_entrega"),
               ListaCodigosColuna::texto(record.opcoesEntrega, EnumOpcaoEntregaHelper::value));
    map.insert(QStringLiteral("formas_pagamento_entrega_retirada"),
               ListaCodigosColuna::texto(record.formasPagamentoEntregaRetirada, EnumCatalogoFormaPagamentoExtension::codigo));
    map.insert(QStringLiteral("url_facebook"), fromText(record.urlFacebook));
    map.insert(QStringLiteral("url_instagram"), fromText(record.urlInstagram));
    map.insert(QStringLiteral("controle_estoque_catalogo_online_habilitado"),
               fromFlag(record.controleEstoqueCatalogoOnlineHabilitado));
    map.insert(QStringLiteral("ocultar_produtos_sem_estoque_catalogo_online"),
               fromFlag(record.ocultarProdutosSemEstoqueCatalogoOnline));
    map.insert(QStringLiteral("aviso_escassez_catalogo_online_habilitado"),
               fromFlag(record.avisoEscassezCatalogoOnlineHabilitado));
    map.insert(QStringLiteral("qtd_estoque_aviso_escassez_catalogo_online"), record.qtdEstoqueAvisoEscassezCatalogoOnline);
    map.insert(QStringLiteral("controle_estoque_menu_digital_habilitado"),
               fromFlag(record.controleEstoqueMenuDigitalHabilitado));
    map.insert(QStringLiteral("ocultar_produtos_sem_estoque_menu_digital"),
               fromFlag(record.ocultarProdutosSemEstoqueMenuDigital));
    return map;
}

void ConfiguracaoCatalogoRepositoryLocal::validate(const ConfiguracaoCatalogoDto& record, bool) const {
    if (!record.habilitado && !record.menuDigitalHabilitado) return;
    if (record.subdominio.isEmpty()) throw AppException(QStringLiteral("Informe um subdomínio."));
    if (record.corPrimariaLightMode.isEmpty()) throw AppException(QStringLiteral("Informe a cor primária."));
    if (record.corPrimariaDarkMode.isEmpty()) throw AppException(QStringLiteral("Informe a cor secundária."));
    if (record.opcoesEntrega.isEmpty()) throw AppException(QStringLiteral("Informe pelo menos uma opção de entrega."));
}

ConfiguracaoCatalogoFormasPagamentoDto ConfiguracaoCatalogoRepositoryLocal::getConfigCatalogoFormasPagamento(
    DatabaseExecutor* txn) const {
    // Each settings table read as its own `get` reads it: the first live row.
    static const QString sql = QStringLiteral(
        "SELECT COALESCE(c.catalogo_habilitado, 0) AS catalogo_online_habilitado,\n"
        "  CASE WHEN c.catalogo_habilitado = 1 THEN COALESCE(c.formas_pagamento_entrega_retirada, '[]') ELSE '[]' END\n"
        "    AS config_catalogo_formas_pagamento,\n"
        "  CASE WHEN p.catalogo_habilitado = 1 THEN '[2]' ELSE '[]' END AS config_pix_formas_pagamento,\n"
        "  CASE WHEN d.habilitado = 1 THEN COALESCE(d.catalogo_formas_pagamento, '[]') ELSE '[]' END\n"
        "    AS config_conta_digital_formas_pagamento\n"
        "FROM (SELECT 1)\n"
        "LEFT JOIN (SELECT catalogo_habilitado, formas_pagamento_entrega_retirada FROM config_catalogo\n"
        "           WHERE data_hora_deletado IS NULL LIMIT 1) c\n"
        "LEFT JOIN (SELECT catalogo_habilitado FROM config_pix WHERE data_hora_deletado IS NULL LIMIT 1) p\n"
        "LEFT JOIN (SELECT habilitado, catalogo_formas_pagamento FROM config_conta_digital\n"
        "           WHERE data_hora_deletado IS NULL LIMIT 1) d");
    const QList<SqlRow> rows = txn ? txn->rawQuery(sql) : database()->rawQuery(sql);
    ConfiguracaoCatalogoFormasPagamentoDto dto;
    if (rows.isEmpty()) return dto;
    const SqlRow& row = rows.first();
    const auto formas = [&row](const char* coluna) {
        return ListaCodigosColuna::ler<EnumCatalogoFormaPagamento>(ColumnValues::text(row, QLatin1String(coluna)),
                                                                   EnumCatalogoFormaPagamentoExtension::getByCodigo);
    };
    dto.catalogoOnlineHabilitado = ColumnValues::flag(row, QStringLiteral("catalogo_online_habilitado"));
    dto.formasPagamentoCatalogo = formas("config_catalogo_formas_pagamento");
    dto.formasPagamentoPix = formas("config_pix_formas_pagamento");
    dto.formasPagamentoContaDigital = formas("config_conta_digital_formas_pagamento");
    return dto;
}
