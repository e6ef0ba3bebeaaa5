// Scaling the 640x480 canvas to the stage: a whole number of device pixels per game pixel when
// that fills most of the stage, otherwise the largest size that fits; pixels stay hard-edged
// either way (style.css).

const gameWidth = 640;
const gameHeight = 480;
// A whole factor is chosen only while its picture covers at least this share of the stage's width
// or height: below that a fractional factor gives a much larger game for slightly uneven pixels.
const wholeFactorShare = 0.75;

// Device pixels per game pixel for a stage of width x height CSS pixels.
export function chooseScale(width, height, ratio) {
  const fitting = Math.min((width * ratio) / gameWidth, (height * ratio) / gameHeight);
  const whole = Math.floor(fitting);
  const wholeFills =
    whole >= 1 &&
    (whole * gameWidth >= wholeFactorShare * width * ratio ||
      whole * gameHeight >= wholeFactorShare * height * ratio);
  return wholeFills ? whole : fitting;
}

// The place nearest `ideal` (in CSS pixels from the window's edge) that is a whole number of both
// CSS and device pixels, or failing one close by, of device pixels. Off a device pixel the browser
// resamples the picture and blurs it; Chromium also blends the first row of a picture set on half
// a CSS pixel, though that is a whole device pixel on a screen of 2 device pixels per CSS pixel.
function pixelPlace(ideal, ratio) {
  const nearest = Math.round(ideal);
  for (let away = 0; away <= 4; away++) {
    for (const place of [nearest - away, nearest + away]) {
      if (Math.abs(place * ratio - Math.round(place * ratio)) < 1e-6) return place;
    }
  }
  return Math.round(ideal * ratio) / ratio;
}

// Sizes the canvas and centres it on the stage, at a place the picture is drawn sharp.
export function fitCanvas(stage, canvas) {
  const ratio = window.devicePixelRatio || 1;
  const scale = chooseScale(stage.clientWidth, stage.clientHeight, ratio);
  const width = Math.floor(gameWidth * scale) / ratio;
  const height = Math.floor(gameHeight * scale) / ratio;
  const box = stage.getBoundingClientRect();
  const centred = (start, free) => pixelPlace(start + free / 2, ratio) - start;
  canvas.style.width = width + 'px';
  canvas.style.height = height + 'px';
  canvas.style.left = centred(box.left + stage.clientLeft, stage.clientWidth - width) + 'px';
  canvas.style.top = centred(box.top + stage.clientTop, stage.clientHeight - height) + 'px';
}

// Keeps the canvas fitted as the window, full screen, a banner or the touch controls change the
// stage, and as zooming changes the device pixels per CSS pixel. The observer's fit waits for the
// next frame: a canvas resized while the observer reports can change the stage again in the same
// frame (a scrollbar that comes and goes), which WebKit reports as an error of the page.
export function keepFitted(stage, canvas) {
  const fit = () => fitCanvas(stage, canvas);
  let frame = 0;
  const fitNextFrame = () => {
    if (frame) return;
    frame = requestAnimationFrame(() => {
      frame = 0;
      fit();
    });
  };
  new ResizeObserver(fitNextFrame).observe(stage);
  window.addEventListener('resize', fit);
  return fit;
}
