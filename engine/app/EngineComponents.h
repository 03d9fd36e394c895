#pragma once
// EngineComponents: registers the engine's own components with a template loader's component
// types under their plain names ("Camera", "Image", "Text"…), so templates can author them
// next to the game's components. Transform is not among them: every template object has one,
// and the loader reads its pose from the object entry itself. Needs the render, physics, UI
// and audio modules, which build on assets: so the registration sits here, above all of them,
// and assets knows none of the components it loads.
//
//   AssetDatabase db;
//   RegisterEngineComponents(db.componentTypes());

namespace engine {

class ComponentTypes;

void RegisterEngineComponents(ComponentTypes& types);

}  // namespace engine
