#pragma once

class Batch;

// The WhatsApp notification gateway settings of the online catalogue.
class ConfigWhatsAppRepository {
public:
    static void create(Batch& batch);
};
