#pragma once

#include <span>

namespace server {

struct Migration {
    int number;
    const char* script;
};

/// The schema, as the steps that led to it, numbered from 1. Add a step; never edit one that players have run.
std::span<const Migration> Migrations();

} // namespace server
