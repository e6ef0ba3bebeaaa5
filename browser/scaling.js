// Scaling the 640x480 canvas to the stage: the largest whole number of device pixels per game
// pixel that fits, at least one, so every game pixel stays a sharp square.

const gameWidth = 640;
const gameHeight = 480;

export function fitCanvas(stage, canvas) {
  const ratio = window.devicePixelRatio || 1;
  const scale = Math.max(
    1,
    Math.floor(
      Math.min((stage.clientWidth * ratio) / gameWidth, (stage.clientHeight * ratio) / gameHeight),
    ),
  );
  canvas.style.width = (gameWidth * scale) / ratio + 'px';
  canvas.style.height = (gameHeight * scale) / ratio + 'px';
}

// Keeps the canvas fitted as the window, full screen or a banner changes the stage, and as zooming
// changes the device pixels per CSS pixel.
export function keepFitted(stage, canvas) {
  const fit = () => fitCanvas(stage, canvas);
  new ResizeObserver(fit).observe(stage);
  window.addEventListener('resize', fit);
  return fit;
}
