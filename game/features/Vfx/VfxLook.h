#pragma once
#include <string>
#include <vector>

#include "core/Config/ConfigRecord.h"
#include "features/Vfx/VfxMeshPart.h"
#include "features/Vfx/VfxParticleLayer.h"

namespace Vosk::Vfx::Runtime {

// How one effect template is built: its particle systems (the first is the
// effect's main one, whose duration times it) and its shapes. Asset "CFG_VfxLook_<name>".
class VfxLook : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    const std::string& Template() const { return _template; }
    const std::vector<VfxParticleLayer>& Particles() const { return _particles; }
    const std::vector<VfxMeshPart>& Meshes() const { return _meshes; }

private:
    std::string _template;
    std::vector<VfxParticleLayer> _particles;
    std::vector<VfxMeshPart> _meshes;
};

}  // namespace Vosk::Vfx::Runtime
