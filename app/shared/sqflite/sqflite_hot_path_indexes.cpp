#include "app/shared/sqflite/sqflite_hot_path_indexes.h"

#include "app/shared/sqflite/database_executor.h"

#include <QSet>
#include <QStringList>

const std::vector<SqfliteHotPathIndexes::Index>& SqfliteHotPathIndexes::all() {
    // A product's barcodes and platform prices are read, and soft-deleted by the product's
    // triggers, through their product. A fiscal document's number is looked up by model, series
    // and number (the last number of a series, the unused numbers of a span). A sale's fees,
    // returned items and payment orders are joined to it by the full load of sales.
    static const std::vector<Index> indexes = {
        {QStringLiteral("prod_cod_barras"), QStringLiteral("idx_prod_cod_barras_id_produto"), QStringLiteral("id_produto")},
        {QStringLiteral("prod_preco_plataforma"), QStringLiteral("idx_prod_preco_plataforma_id_produto"),
         QStringLiteral("id_produto")},
        {QStringLiteral("nota_fiscal"), QStringLiteral("idx_nota_fiscal_modelo_serie_numero"),
         QStringLiteral("modelo, serie, numero")},
        {QStringLiteral("venda_taxa_servico"), QStringLiteral("idx_venda_taxa_servico_id_venda"), QStringLiteral("id_venda")},
        {QStringLiteral("venda_item_devolvido"), QStringLiteral("idx_venda_item_devolvido_id_venda"),
         QStringLiteral("id_venda")},
        {QStringLiteral("venda_ordem_pagamento"), QStringLiteral("idx_venda_ordem_pagamento_id_venda"),
         QStringLiteral("id_venda")},
        // The waiting documents are picked out of every stored one by their situation: the
        // pending list, the per-series counts and the offline notice (bench/nota_fiscal_pendentes_bench.cpp).
        {QStringLiteral("nota_fiscal"), QStringLiteral("idx_nota_fiscal_situacao"), QStringLiteral("situacao")},
        // The approximate taxes of each sold item (bench/ncm_config_bench.cpp).
        {QStringLiteral("ncm_config"), QStringLiteral("idx_ncm_config_codigo_ncm_excecao"),
         QStringLiteral("codigo_ncm, excecao")},
        // The sales list shows, for each sale, the newest document referencing the sale's own:
        // read off this index, newest first, with no sort per sale (bench/venda_save_bench.cpp).
        {QStringLiteral("nota_fiscal"), QStringLiteral("idx_nota_fiscal_referenciada_criado"),
         QStringLiteral("id_nota_fiscal_referenciada, data_hora_criado")},
        // A list of most of the file's sales reads every document's series, number and model by
        // its id in one pass: off this index, instead of the rows, each of which fills most of a
        // page with its XML (bench/venda_save_bench.cpp).
        {QStringLiteral("nota_fiscal"), QStringLiteral("idx_nota_fiscal_id_serie_numero_modelo"),
         QStringLiteral("id_nota_fiscal, serie, numero, modelo")},
        // The sales and returns reports come newest first, then by sale code: read in that order
        // off this index instead of sorting every run of sales made in the same millisecond.
        {QStringLiteral("venda"), QStringLiteral("idx_venda_data_hora_criado_codigo_venda"),
         QStringLiteral("data_hora_criado, codigo_venda")},
        // A customer's addresses are read with it: by id, and for each phone suggestion
        // (bench/telefone_cliente_busca_bench.cpp).
        {QStringLiteral("cliente_endereco"), QStringLiteral("idx_cliente_endereco_id_cliente"), QStringLiteral("id_cliente")},
        // Every customer inserted outside the centralised base's sync (the initial download among
        // them) is checked against the live ones of the same CPF or CNPJ: looked up here instead
        // of read through the whole table once per customer (bench/clientes_carga_inicial_bench.cpp).
        {QStringLiteral("cliente"), QStringLiteral("idx_cliente_cpf"), QStringLiteral("cpf")},
        {QStringLiteral("cliente"), QStringLiteral("idx_cliente_cnpj"), QStringLiteral("cnpj")},
        // And every customer written by the sync (a downloaded change among them) is checked against
        // the live ones of the same trimmed state registration.
        {QStringLiteral("cliente"), QStringLiteral("idx_cliente_inscricao_estadual"), QStringLiteral("TRIM(inscricao_estadual)")},
        // A product's photos are read through their product: the main one for each row the
        // product list draws, all of them on its form.
        {QStringLiteral("prod_foto"), QStringLiteral("idx_prod_foto_id_produto"), QStringLiteral("id_produto")},
        // A subgroup's add-on groups, with their items, are read on every product form and every
        // sale line that offers them (bench/parent_child_save_bench.cpp).
        {QStringLiteral("prod_complemento"), QStringLiteral("idx_prod_complemento_id_prod_subgrupo"),
         QStringLiteral("id_prod_subgrupo")},
        {QStringLiteral("prod_complemento_item"), QStringLiteral("idx_prod_complemento_item_id_prod_complemento"),
         QStringLiteral("id_prod_complemento")},
        // A pizza's flavours are read, and soft-deleted by its triggers, through the pizza; a
        // flavour's uses through the flavour, by the form's checks and by the guard of every
        // flavour written (bench/parent_child_save_bench.cpp).
        {QStringLiteral("prod_composicao_item"), QStringLiteral("idx_prod_composicao_item_id_produto_composto"),
         QStringLiteral("id_produto_composto")},
        {QStringLiteral("prod_composicao_item"), QStringLiteral("idx_prod_composicao_item_id_produto_item"),
         QStringLiteral("id_produto_item")},
        // Every product inserted reads the next product code (the greatest one) and its guard
        // looks the code up (bench/parent_child_save_bench.cpp).
        {QStringLiteral("produto"), QStringLiteral("idx_produto_codigo_produto"), QStringLiteral("codigo_produto")},
        // Every live product saved while this base is the authority (the initial download among
        // them) is checked against the live ones of the same trimmed description and unit: looked
        // up here instead of read through the whole catalogue once per product
        // (bench/produto_carga_inicial_bench.cpp). Not a partial index of the live ones: every read
        // of all live products would then walk it instead of the table, in its order.
        {QStringLiteral("produto"), QStringLiteral("idx_produto_descricao_unidade"),
         QStringLiteral("TRIM(descricao), id_prod_unidade, data_hora_deletado")},
        // Reading one sale (a tab moved, a sale reopened, the sales list's detail) joins the
        // instalments of its service fees, the receipts it took and the account each payment
        // opened: looked up here instead of read whole, or indexed anew by SQLite, on every read.
        // The account's unique index holds only the live ones, which the read, taking deleted
        // ones too, cannot use. Whether any account the sale opened was settled is asked of its
        // own accounts and their receipts.
        {QStringLiteral("venda_item_pagamento_parcela"), QStringLiteral("idx_venda_item_pagamento_parcela_id_taxa_servico"),
         QStringLiteral("id_venda_taxa_servico")},
        {QStringLiteral("recebimento_pagamento"), QStringLiteral("idx_recebimento_pagamento_id_venda"),
         QStringLiteral("id_venda")},
        {QStringLiteral("conta_pagar_receber"), QStringLiteral("idx_conta_pagar_receber_id_venda_forma_pagamento"),
         QStringLiteral("id_venda_forma_pagamento")},
        {QStringLiteral("conta_pagar_receber"), QStringLiteral("idx_conta_pagar_receber_id_venda"), QStringLiteral("id_venda")},
        {QStringLiteral("recebimento_pagamento"), QStringLiteral("idx_recebimento_pagamento_id_conta_pagar_receber"),
         QStringLiteral("id_conta_pagar_receber")},
        // The counter's instalment receipt screen and the customer page read a customer's open
        // instalments through the customer (bench/recebimento_pagamento_bench.cpp).
        {QStringLiteral("conta_pagar_receber"), QStringLiteral("idx_conta_pagar_receber_id_cliente"),
         QStringLiteral("id_cliente")},
        // The tables-and-tabs cards name this index in their read, which fails outright on a file
        // without it, so a file that lost it gets it back at open (bench/mesas_comandas_cards_bench.cpp).
        {QStringLiteral("venda"), QStringLiteral("idx_venda_aberta"),
         QStringLiteral("data_hora_finalizada, data_hora_deletado, id_venda")},
        // A sale read whole walks its lines in the order they were entered: read in that order off
        // this index instead of sorting every joined row of the sale (bench/venda_transferencia_bench.cpp).
        // It is also the one index of a sale's lines by their sale, which every other look-up
        // of them (the sale's soft delete, its foreign key) reads by its first column.
        {QStringLiteral("venda_item"), QStringLiteral("idx_venda_item_id_venda_data_hora_criado"),
         QStringLiteral("id_venda, data_hora_criado")},
        // The same read asks, for each payment, about its device's newest cash-register session:
        // found here, newest first, instead of sorting every session the device ever opened.
        {QStringLiteral("fechamento_caixa"), QStringLiteral("idx_fechamento_caixa_id_dispositivo_data_hora_criado"),
         QStringLiteral("id_dispositivo, data_hora_criado")},
        // Every sale inserted without a code (a new sale at the counter, a move to a free table)
        // takes the greatest code of its device plus one: one step down this index instead of a
        // walk through every sale of the file.
        {QStringLiteral("venda"), QStringLiteral("idx_venda_codigo_dispositivo_codigo_venda"),
         QStringLiteral("codigo_dispositivo, codigo_venda")},
        // Every exchange voucher generated takes its device's greatest number plus one and checks
        // that the barcode it would print is free, and a return finds its voucher by that barcode:
        // one step down these indexes instead of a walk through every voucher of the file
        // (bench/cupom_troca_gerar_bench.cpp).
        {QStringLiteral("cupom_troca"), QStringLiteral("idx_cupom_troca_id_dispositivo_codigo_cupom"),
         QStringLiteral("id_dispositivo, codigo_cupom")},
        {QStringLiteral("cupom_troca"), QStringLiteral("idx_cupom_troca_codigo_barras"), QStringLiteral("codigo_barras")},
        // While a delivery poller runs, every sale the sync downloads asks whether a delivery
        // order still awaits confirmation: looked up here instead of read through every sale.
        // Only delivery orders carry a status, so the index holds them alone.
        {QStringLiteral("venda"), QStringLiteral("idx_venda_delivery_status"),
         QStringLiteral("delivery_status, data_hora_deletado"), QStringLiteral("delivery_status IS NOT NULL")},
        // The delivery board reads the live delivery orders, all but those finished a day ago:
        // off this index, which holds the live delivery orders alone, instead of every sale of
        // the file. The board's query names the sale kind as a literal, as a partial index needs.
        {QStringLiteral("venda"), QStringLiteral("idx_venda_quadro_delivery"), QStringLiteral("delivery_status, data_hora_finalizada"),
         QStringLiteral("tipo_venda = 2 AND data_hora_deletado IS NULL")},
        // Every order the catalogue poller brings, each 30 s, is checked against the sales it
        // made before: a delivery order by its number on the sale, a digital-menu order by its
        // number on the items. Only those sales and items carry one.
        {QStringLiteral("venda"), QStringLiteral("idx_venda_delivery_catalogo_online_id"),
         QStringLiteral("delivery_catalogo_online_id"), QStringLiteral("delivery_catalogo_online_id IS NOT NULL")},
        {QStringLiteral("venda_item"), QStringLiteral("idx_venda_item_id_pedido_menu_digital"),
         QStringLiteral("id_pedido_menu_digital"), QStringLiteral("id_pedido_menu_digital IS NOT NULL")},
        // Every 30 seconds the driver app's import reads the sales out with its drivers: off
        // this index, which holds only the sales ever sent to the app, instead of every sale.
        {QStringLiteral("venda"), QStringLiteral("idx_venda_id_pedido_app_entregador"), QStringLiteral("id_pedido_app_entregador"),
         QStringLiteral("id_pedido_app_entregador IS NOT NULL")},
        // Every PIX the driver app reports is checked against the stored transactions, live or
        // removed, by its end-to-end id: looked up here instead of read through every card and
        // PIX transaction of the file, once per PIX and on every 30-second tick.
        {QStringLiteral("venda_forma_pagamento_transacao"), QStringLiteral("idx_venda_forma_pagamento_transacao_nsu"),
         QStringLiteral("nsu_transacao")},
        // Every delivery sent to the driver app, every driver's location link and every map
        // opening first look the address up among the ones geocoded before, in lower case:
        // off this index instead of through every address ever geocoded
        // (bench/geolocalizacao_cache_bench.cpp fills 100,000).
        {QStringLiteral("geolocalizacao_endereco"), QStringLiteral("idx_geolocalizacao_endereco_lower"),
         QStringLiteral("LOWER(logradouro), LOWER(numero), LOWER(bairro), LOWER(cidade), LOWER(estado)")},
        // Every invoice imported or downloaded is checked against the live ones of the same
        // trimmed access key: looked up here instead of read through every invoice of the file
        // once per invoice (bench/entrada_get_full_bench.cpp fills 50,000).
        {QStringLiteral("nota_fiscal_compra"), QStringLiteral("idx_nota_fiscal_compra_chave_acesso"),
         QStringLiteral("TRIM(chave_acesso)"), QStringLiteral("data_hora_deletado IS NULL")},
        // And every document of a DF-e reply is looked up by its exact key, which that index of
        // trimmed keys cannot serve: a thousand of them after an NSU reset (bench/dfe_consulta_bench.cpp).
        {QStringLiteral("nota_fiscal_compra"), QStringLiteral("idx_nota_fiscal_compra_chave_acesso_exata"),
         QStringLiteral("chave_acesso")},
        // Answering a marketplace customer's cancellation request reads the order's newest
        // dispute event: one step down this index instead of a walk through every stored event
        // (bench/ifood_disputa_busca_bench.cpp fills 200,000).
        {QStringLiteral("event_ifood"), QStringLiteral("idx_event_ifood_order_tipo_criado"),
         QStringLiteral("id_order, polling_event_type, data_hora_criado")},
        // A page of stock entries is read newest first off this index, and each entry's lines
        // in the order they were written off the next, instead of sorting every entry of the
        // file and reading every line once per entry (bench/entrada_get_full_bench.cpp).
        {QStringLiteral("entrada"), QStringLiteral("idx_entrada_data_hora_id_entrada"), QStringLiteral("data_hora, id_entrada")},
        {QStringLiteral("entrada_item"), QStringLiteral("idx_entrada_item_id_entrada_data_hora_criado"),
         QStringLiteral("id_entrada, data_hora_criado")},
        // A stock count is read with its lines, newest first, off this index instead of a walk
        // through every line of every count (bench/balanco_estoque_bench.cpp).
        {QStringLiteral("balanco_estoque_item"), QStringLiteral("idx_balanco_estoque_item_id_balanco_estoque_data_hora_criado"),
         QStringLiteral("id_balanco_estoque, data_hora_criado")},
        // Each row of the purchase-invoice list looks up the invoice's entry for its operator and,
        // with a product filter, its lines: found here instead of read through every entry of
        // the file once per invoice.
        {QStringLiteral("entrada"), QStringLiteral("idx_entrada_id_nota_fiscal_compra"), QStringLiteral("id_nota_fiscal_compra")},
        // Every write of a table the sync queues asks its trigger whether this device's base is
        // active with its initial load done: answered by one probe of this index, which holds that
        // base alone (nothing while it is off) and every column the question reads, instead of a
        // read of the base's row (bench/sincronizacao_triggers_bench.cpp).
        {QStringLiteral("base_centralizada"), QStringLiteral("idx_base_centralizada_ativa_carregada"),
         QStringLiteral("id_dispositivo, ativada, carga_inicial"), QStringLiteral("ativada = 1 AND carga_inicial = 1")},
        // The cash closing and the payment-method totals read a period's live payments of every
        // device by their time (bench/venda_save_bench.cpp).
        {QStringLiteral("venda_forma_pagamento"), QStringLiteral("idx_venda_forma_pagamento_criado_nao_deletado"),
         QStringLiteral("data_hora_criado"), QStringLiteral("data_hora_deletado IS NULL")},
        // The fiscal registry file writes each product under its oldest live barcode: the first
        // entry of its product here instead of a sort of its barcodes for each product of the
        // catalogue (bench/registro_paf_nfce_bench.cpp).
        {QStringLiteral("prod_cod_barras"), QStringLiteral("idx_prod_cod_barras_vivo_mais_antigo"),
         QStringLiteral("id_produto, data_hora_criado"), QStringLiteral("data_hora_deletado IS NULL")},
        // The usage summary the home screen sends tells when the device last served a table and
        // last took a PIX: the newest row of that kind here, instead of a read through every sale
        // and payment the device ever made with the connection held (bench/dashboard_bench.cpp).
        {QStringLiteral("venda"), QStringLiteral("idx_venda_tipo_venda_data_hora_criado"),
         QStringLiteral("tipo_venda, data_hora_criado")},
        {QStringLiteral("venda_forma_pagamento"), QStringLiteral("idx_venda_forma_pagamento_forma_data_hora_criado"),
         QStringLiteral("forma_pagamento, data_hora_criado")},
    };
    return indexes;
}

void SqfliteHotPathIndexes::criar(DatabaseExecutor& db, const std::function<void()>& antesDeConstruir) {
    // SQLite's names ignore case: an index of the file under another case is the same one.
    QSet<QString> existentes;
    for (const SqlRow& linha : db.rawQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")))
        existentes.insert(linha.value(QStringLiteral("name")).toString().toLower());
    QStringList instrucoes;
    // An index is only made on a table that has every one of its columns: a file made by hand
    // (or a cut-down schema) may hold a table of the same name with other columns.
    for (const Index& index : all()) {
        if (existentes.contains(index.name.toLower())) continue;
        QSet<QString> colunas;
        for (const SqlRow& linha :
             db.rawQuery(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {index.table}))
            colunas.insert(linha.value(QStringLiteral("name")).toString());
        if (colunas.isEmpty()) continue;
        bool completa = true;
        for (QString coluna : index.columns.split(QLatin1Char(','))) {
            coluna = coluna.trimmed();
            // An expression needs the column it is over: "TRIM(x)" needs x.
            if (const qsizetype abre = coluna.indexOf(QLatin1Char('(')); abre >= 0)
                coluna = coluna.mid(abre + 1, coluna.lastIndexOf(QLatin1Char(')')) - abre - 1).trimmed();
            completa = completa && colunas.contains(coluna);
        }
        if (completa) instrucoes << instrucao(index);
    }
    if (!instrucoes.isEmpty() && antesDeConstruir) antesDeConstruir();
    for (const QString& sql : std::as_const(instrucoes)) db.execute(sql);
}

QString SqfliteHotPathIndexes::instrucao(const Index& index) {
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)%4")
        .arg(index.name, index.table, index.columns, index.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + index.where);
}
