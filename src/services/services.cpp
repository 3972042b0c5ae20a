/*
 * Keeps one pointer to the running Services, set and cleared by its Registration member; Outside()
 * returns it or throws.
 */
#include "services/services.h"

#include <stdexcept>

namespace spruce {
namespace {

Services* current = nullptr;

}  // namespace

Services::Registration::Registration(Services& services) { current = &services; }
Services::Registration::~Registration() { current = nullptr; }

Services& Outside() { return current ? *current : throw std::logic_error("no services are running"); }

}  // namespace spruce
