/*
 * Pairs each sample record with a repository that turns it into a row and back, and supplies the
 * schema, fixture and builders that tests start from. NotaTeste stands alone, while reading
 * PedidoTeste runs one query for the parents and one more per parent for its items.
 * SampleDatabaseTest passes sampleSchema to the database fixture, whose tables must exist before a
 * repository is used. The builders return unsaved records with a base but no id.
 */
#pragma once

// Small tables and repositories that exercise the base repositories and services the way
// feature tables will: a standalone table and a parent with one child list.

#include "app/shared/repositories/base_config_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"
#include "app/shared/repositories/single_table_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

class NotaTesteDto : public IBaseDto {
public:
    QString descricao;
    QString codigo;
};

class NotaTesteRepository : public BaseConfigRepositoryLocal<NotaTesteDto> {
public:
    // getIdColumnName makes "id_nota_teste" from this, so the name and the key column in the
    // CREATE TABLE must change together.
    QString getTableName() const override { return "nota_teste"; }
    void create(Batch& batch) const override {
        // NOT NULL on descricao and UNIQUE on codigo are constraints that tests break on purpose.
        // Many notes may go without a code, since SQLite treats NULLs in a UNIQUE column as
        // distinct.
        batch.execute("CREATE TABLE nota_teste (id_nota_teste TEXT PRIMARY KEY NOT NULL, "
                      "data_hora_criado TEXT, data_hora_deletado TEXT, "
                      "data_hora_ultima_alteracao TEXT, descricao TEXT NOT NULL, codigo TEXT UNIQUE)");
    }
    NotaTesteDto fromMap(const SqlRow& row) const override {
        NotaTesteDto dto;
        dto.base = baseFromMap(row);
        dto.descricao = row.value("descricao").toString();
        dto.codigo = row.value("codigo").toString();
        return dto;
    }
    ColumnMap toMap(const NotaTesteDto& dto) const override {
        ColumnMap map = baseToMap(dto.base);
        // A null text must reach the table as NULL, so that a missing description trips the NOT
        // NULL constraint; an empty text would pass it.
        map.insert("descricao", dto.descricao.isNull() ? QVariant() : QVariant(dto.descricao));
        map.insert("codigo", dto.codigo.isNull() ? QVariant() : QVariant(dto.codigo));
        return map;
    }
    // Refuses one fixed description, which gives tests a failure that comes before the database is
    // asked. The flag is ignored, so tolerant saves are refused too.
    void validate(const NotaTesteDto& dto, bool) const override {
        if (dto.descricao == "inválida") throw AppException("Informe uma descrição válida.");
    }
};

class PedidoItemTesteDto : public IChildBaseDto {
public:
    QString idPedido;
    QString descricao;
    // Lets code that knows only the child interface fill in the link. The column is NOT NULL and
    // novoPedido leaves idPedido unset, so this has to happen before an item is inserted.
    void setParentId(const QString& id) override { idPedido = id; }
};

// idDispositivo, which the repository maps to a column, is inherited and not declared here.
class PedidoTesteDto : public IBaseDto, public ISincTriggerDto {
public:
    QString cliente;
    QList<PedidoItemTesteDto> itens;
};

class PedidoItemTesteRepository
    : public ChildTableRepositoryLocal<PedidoItemTesteDto, PedidoTesteDto> {
public:
    using ChildTableRepositoryLocal::getItens;
    QString getTableName() const override { return "pedido_item_teste"; }
    void create(Batch& batch) const override {
        // The reference to pedido_teste ties each item to a parent row, which has to be there
        // first wherever foreign keys are enforced.
        batch.execute("CREATE TABLE pedido_item_teste (id_pedido_item_teste TEXT PRIMARY KEY NOT "
                      "NULL, data_hora_criado TEXT, data_hora_deletado TEXT, "
                      "data_hora_ultima_alteracao TEXT, id_pedido_teste TEXT NOT NULL "
                      "REFERENCES pedido_teste (id_pedido_teste), descricao TEXT NOT NULL)");
    }
    // Returns the parent's own list by reference, so changes made through it land in the parent.
    // This override would hide the base's other functions of that name, hence the using
    // declaration above.
    QList<PedidoItemTesteDto>& getItens(PedidoTesteDto& parent) const override {
        return parent.itens;
    }
    PedidoItemTesteDto fromMap(const SqlRow& row) const override {
        PedidoItemTesteDto dto;
        dto.base = baseFromMap(row);
        dto.idPedido = row.value("id_pedido_teste").toString();
        dto.descricao = row.value("descricao").toString();
        return dto;
    }
    ColumnMap toMap(const PedidoItemTesteDto& dto) const override {
        ColumnMap map = baseToMap(dto.base);
        map.insert("id_pedido_teste", dto.idPedido);
        map.insert("descricao", dto.descricao.isNull() ? QVariant() : QVariant(dto.descricao));
        return map;
    }
};

class PedidoTesteRepository : public ParentTableRepositoryLocal<PedidoTesteDto> {
public:
    // The base is constructed before the member itens_ exists, so it gets a child repository of
    // its own. itens_ serves the table creation and the reads below; both work on the same table.
    PedidoTesteRepository()
        : ParentTableRepositoryLocal({std::make_shared<PedidoItemTesteRepository>()}) {}

    QString getTableName() const override { return "pedido_teste"; }
    void create(Batch& batch) const override {
        batch.execute("CREATE TABLE pedido_teste (id_pedido_teste TEXT PRIMARY KEY NOT NULL, "
                      "data_hora_criado TEXT, data_hora_deletado TEXT, "
                      "data_hora_ultima_alteracao TEXT, cliente TEXT, id_dispositivo TEXT)");
        // The child table goes into the same batch, after the table it refers to, which is why
        // sampleSchema lists just the parent.
        itens_.create(batch);
    }
    // Loads the parents first, then fills each one's items: three parents take four queries. A
    // parent without items keeps an empty list.
    QList<PedidoTesteDto> getFull(const ReadOptions<PedidoTesteDto>& options = {}) const override {
        QList<PedidoTesteDto> pedidos = queryRecords(options);
        for (PedidoTesteDto& pedido : pedidos) {
            ReadOptions<PedidoItemTesteDto> byParent;
            byParent.where = "id_pedido_teste = ?";
            byParent.whereArgs = {pedido.base->id};
            // Asking for deleted parents brings deleted items as well, also under parents that are
            // live.
            byParent.deleted = options.deleted;
            // Sorts by SQLite's own row number, which normally grows with each insert, so items
            // come back in the order they were stored.
            byParent.orderBy = "rowid";
            // Items are read on the parents' transaction, so rows it has written but not committed
            // are seen in both reads.
            byParent.txn = options.txn;
            pedido.itens = itens_.queryRecords(byParent);
        }
        return pedidos;
    }
    PedidoTesteDto fromMap(const SqlRow& row) const override {
        PedidoTesteDto dto;
        dto.base = baseFromMap(row);
        dto.cliente = row.value("cliente").toString();
        dto.idDispositivo = row.value("id_dispositivo").toString();
        return dto;
    }
    ColumnMap toMap(const PedidoTesteDto& dto) const override {
        ColumnMap map = baseToMap(dto.base);
        map.insert("cliente", dto.cliente.isNull() ? QVariant() : QVariant(dto.cliente));
        map.insert("id_dispositivo", dto.idDispositivo.isNull() ? QVariant() : QVariant(dto.idDispositivo));
        return map;
    }

private:
    PedidoItemTesteRepository itens_;
};

// The sample tables as the schema of a test database.
inline SqfliteSchema sampleSchema() {
    SqfliteSchema schema;
    // The repositories can be temporaries because create only adds statements to the batch and
    // leaves nothing pointing back to them.
    schema.tableCreators = {
        [](Batch& b) { NotaTesteRepository().create(b); },
        [](Batch& b) { PedidoTesteRepository().create(b); },
    };
    return schema;
}

class SampleDatabaseTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override { return sampleSchema(); }
};

inline NotaTesteDto novaNota(const QString& descricao, const QString& codigo = QString()) {
    NotaTesteDto nota;
    // The base is set but empty: save fills in id and creation time, and tests can write to
    // nota.base at once. A default codigo is null and ends up as NULL.
    nota.base = BaseDtoFields();
    nota.descricao = descricao;
    nota.codigo = codigo;
    return nota;
}

inline PedidoTesteDto novoPedido(int itens) {
    PedidoTesteDto pedido;
    pedido.base = BaseDtoFields();
    pedido.cliente = "Maria";
    for (int i = 0; i < itens; ++i) {
        PedidoItemTesteDto item;
        item.base = BaseDtoFields();
        // Numbered from 1: novoPedido(2) gives "Item 1" and "Item 2", and novoPedido(0) a parent
        // with no items.
        item.descricao = QStringLiteral("Item %1").arg(i + 1);
        pedido.itens.append(item);
    }
    return pedido;
}
